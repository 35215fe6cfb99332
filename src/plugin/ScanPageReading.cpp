#include "plugin/ScanPageReading.h"

#include "plugin/ScanImageConversion.h"
#include "plugin/ScanPictureReading.h"

#include "channel/ChannelCodec.h"
#include "common/async/Errors.h"

#include <QHash>

#include <vector>

namespace plivet {

using namespace ChannelWire;

namespace {

constexpr int kPageDepth = 1;     // the page's own map
constexpr int kPicturesDepth = 2; // its list of pictures; each picture sits one deeper
constexpr int kPictureDepth = 3;

// Whether the value at `offset` is a map whose one entry is "scanPage" holding a map. A whole
// list holds lists only, so the two shapes cannot be taken for each other.
bool isPage(const QByteArray &bytes, qsizetype offset)
{
    try {
        ChannelReader peek(bytes, offset);
        if (peek.readByte() != Map || peek.readMapCount(0) != 1 || peek.readByte() != String)
            return false;
        return peek.readTextBytes() == ScanPageKey::kPage && peek.readByte() == Map;
    } catch (const FormatException &) {
        return false; // the whole reading names the fault
    }
}

struct PageFolders
{
    std::vector<qsizetype> all;
    QStringList order;
    QHash<QString, std::vector<qsizetype>> pictures;

    void add(qsizetype offset, const std::optional<QString> &folder)
    {
        all.push_back(offset);
        if (!folder || folder->isEmpty() || *folder == kAllImagesKey) // no folder of its own
            return;
        auto found = pictures.find(*folder);
        if (found == pictures.end()) {
            order << *folder;
            found = pictures.insert(*folder, {});
        }
        found->push_back(offset);
    }
};

void readPictures(ChannelReader &reader, PageFolders &folders)
{
    const std::uint8_t tag = reader.readByte();
    if (tag != List)
        throw TypeError(u"Scan page: \"pictures\" is %1, not a list"_qs.arg(scanKindName(reader, tag, kPicturesDepth)));
    const std::uint32_t count = reader.readListCount(kPicturesDepth);
    folders.all.reserve(count);
    const QString pageLabel = QString::fromLatin1(ScanPageKey::kPage);
    for (std::uint32_t i = 0; i < count; ++i) {
        const qsizetype offset = reader.offset();
        const std::uint8_t element = reader.readByte();
        if (element != Map)
            throw TypeError(u"Scan page: picture %1 is %2, not a map"_qs.arg(i).arg(scanKindName(reader, element, kPictureDepth)));
        std::optional<QString> folder;
        readScanPicture(reader, pageLabel, qsizetype(i), false, &folder);
        folders.add(offset, folder);
    }
}

ScanAnswer readPage(ChannelReader &reader, const QByteArray &bytes)
{
    reader.readByte();          // the outer map
    reader.readMapCount(0);     // of one entry
    reader.readByte();          // its key's tag
    reader.readTextBytes();     // "scanPage"
    reader.readByte();          // the page's map
    const std::uint32_t entries = reader.readMapCount(kPageDepth);
    ScanAnswer answer;
    answer.paged = true;
    PageFolders folders;
    bool hasPictures = false;
    bool hasScan = false;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::uint8_t keyTag = reader.readByte();
        if (keyTag != String) {
            reader.skipValue(keyTag, kPicturesDepth);
            reader.skipValue(reader.readByte(), kPicturesDepth);
            continue;
        }
        const QByteArrayView key = reader.readTextBytes();
        if (key == ScanPageKey::kPictures) {
            folders = PageFolders();
            readPictures(reader, folders);
            hasPictures = true;
        } else if (key == ScanPageKey::kMore) {
            const std::uint8_t tag = reader.readByte();
            if (tag != True && tag != False && tag != Null)
                throw TypeError(u"Scan page: \"more\" is %1, not a boolean"_qs.arg(scanKindName(reader, tag, kPicturesDepth)));
            answer.more = tag == True;
        } else if (key == ScanPageKey::kScan) {
            const std::uint8_t tag = reader.readByte();
            if (tag != String)
                throw TypeError(u"Scan page: \"scan\" is %1, not a text"_qs.arg(scanKindName(reader, tag, kPicturesDepth)));
            answer.scan = ChannelReader::decodeText(reader.readTextBytes());
            hasScan = true;
        } else {
            reader.skipValue(reader.readByte(), kPicturesDepth);
        }
    }
    if (!hasPictures)
        throw TypeError(u"Scan page: it has no \"pictures\""_qs);
    if (answer.more && !hasScan)
        throw TypeError(u"Scan page: more pages follow but it names no \"scan\""_qs);
    answer.images.insert(QString(kAllImagesKey), ScanImageList(bytes, std::move(folders.all), true));
    for (const QString &folder : std::as_const(folders.order))
        answer.images.insert(folder, ScanImageList(bytes, std::move(folders.pictures[folder]), true));
    return answer;
}

} // namespace

ScanAnswer readScanAnswer(const QByteArray &bytes, qsizetype offset)
{
    if (!isPage(bytes, offset))
        return {readScanReply(bytes, offset), false, false, {}};
    ChannelReader reader(bytes, offset);
    try {
        ScanAnswer answer = readPage(reader, bytes);
        reader.expectEnd();
        return answer;
    } catch (const TypeError &) {
        ChannelReader whole(bytes, offset); // bytes that are no value outrank a wrong shape
        whole.skip();
        whole.expectEnd();
        throw;
    }
}

ScanAnswer toScanAnswer(const ChannelValue &reply)
{
    return readScanAnswer(encodeChannelValue(reply));
}

} // namespace plivet
