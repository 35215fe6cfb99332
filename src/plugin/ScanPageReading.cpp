#include "plugin/ScanPageReading.h"

#include "plugin/ScanImageConversion.h"
#include "plugin/ScanPictureReading.h"

#include "channel/ChannelCodec.h"
#include "common/async/Errors.h"

#include <QHash>
#include <QSet>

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

// The page's pictures, packed, and their places in the list of all pictures and in their folders'.
struct PageFolders
{
    static constexpr qsizetype kNone = -1;

    PackedPictures packed;
    std::vector<std::uint32_t> all;
    QStringList order;                                // folders in the order their first picture comes
    std::vector<std::vector<std::uint32_t>> pictures; // by the folder's place in `order`
    QHash<QString, qsizetype> placeOf;
    QByteArrayView lastFolder; // pictures of one folder often come in a row: its name is decoded once
    qsizetype lastPlace = kNone;

    void add(const ScanPictureFields &fields)
    {
        // A picture without "realPath" has its "path" as realPath.
        const std::uint32_t offset = packed.add(fields.path, fields.realPath ? fields.realPath : fields.path, fields.size);
        all.push_back(offset);
        if (!fields.folder || fields.folder->isEmpty()) // no folder of its own
            return;
        if (lastPlace == kNone || *fields.folder != lastFolder) {
            lastFolder = *fields.folder;
            lastPlace = placeOfFolder(ChannelReader::decodeText(*fields.folder));
        }
        if (lastPlace != kNone)
            pictures[std::size_t(lastPlace)].push_back(offset);
    }

    qsizetype placeOfFolder(const QString &folder)
    {
        if (folder == kAllImagesKey) // no folder of its own either
            return kNone;
        auto found = placeOf.constFind(folder);
        if (found == placeOf.constEnd()) {
            found = placeOf.insert(folder, order.size());
            order << folder;
            pictures.emplace_back();
        }
        return *found;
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
        const std::uint8_t element = reader.readByte();
        if (element != Map)
            throw TypeError(u"Scan page: picture %1 is %2, not a map"_qs.arg(i).arg(scanKindName(reader, element, kPictureDepth)));
        folders.add(readScanPictureFields(reader, pageLabel, qsizetype(i), true));
    }
}

ScanAnswer readPage(ChannelReader &reader)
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
    const QByteArray packed = folders.packed.take();
    answer.images.insert(QString(kAllImagesKey), ScanImageList::packed(packed, std::move(folders.all)));
    for (qsizetype place = 0; place < folders.order.size(); ++place)
        answer.images.insert(folders.order[place], ScanImageList::packed(packed, std::move(folders.pictures[std::size_t(place)])));
    return answer;
}

QStringList findKeys(const ScanImageMap &images, const ScanKeyLookup &lookup)
{
    const ScanImageList *all = images.find(QString(kAllImagesKey));
    if (lookup.keys.isEmpty() || !all)
        return {};
    QSet<QString> wanted(lookup.keys.cbegin(), lookup.keys.cend());
    QStringList found;
    for (qsizetype i = 0; i < all->size() && !wanted.isEmpty(); ++i) {
        const ScanImageItem picture = all->at(i);
        const std::optional<QString> &key = lookup.byRealPath ? picture.realPath : picture.path;
        if (key && wanted.remove(*key))
            found << *key;
    }
    return found;
}

} // namespace

ScanAnswer readScanAnswer(const QByteArray &bytes, qsizetype offset, const ScanKeyLookup &lookup)
{
    ScanAnswer answer;
    if (!isPage(bytes, offset)) {
        answer.images = readScanReply(bytes, offset);
    } else {
        ChannelReader reader(bytes, offset);
        try {
            answer = readPage(reader);
            reader.expectEnd();
        } catch (const TypeError &) {
            ChannelReader whole(bytes, offset); // bytes that are no value outrank a wrong shape
            whole.skip();
            whole.expectEnd();
            throw;
        }
    }
    answer.foundKeys = findKeys(answer.images, lookup);
    return answer;
}

ScanAnswer toScanAnswer(const ChannelValue &reply)
{
    return readScanAnswer(encodeChannelValue(reply));
}

} // namespace plivet
