/*
 * Walks the scan reply's bytes once with a single ChannelReader: the outer map, then each
 * directory's list, then each picture's map. Each step must leave the reader just past the value
 * it read, because the next step goes on from there. What comes out is a ScanImageMap whose lists
 * hold picture offsets and a share of the same bytes, so pictures are decoded later, on request.
 * The camera reply has its own small conversion beside this.
 */
#include "plugin/ScanImageConversion.h"

#include "plugin/ScanPictureReading.h"

#include "channel/ChannelCodec.h"
#include "common/async/Errors.h"

#include <limits>

namespace plivet {

using namespace ChannelWire;

namespace {

constexpr int kDirectoryDepth = 1;

ScanImageList readDirectory(ChannelReader &reader, const QByteArray &bytes, const QString &dir)
{
    const std::uint8_t tag = reader.readByte();
    if (tag != List)
        throw TypeError(u"Scan reply: directory %1 holds %2, not a list"_qs.arg(scanDirLabel(dir),
                                                                               scanKindName(reader, tag, kDirectoryDepth)));
    const std::uint32_t count = reader.readListCount(kDirectoryDepth);
    std::vector<std::uint32_t> offsets;
    offsets.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Checked before the cast: a position that wrapped around in 32 bits would point into some
        // other picture.
        if (std::uint64_t(reader.offset()) > std::numeric_limits<std::uint32_t>::max())
            throw FormatException(u"Scan reply: larger than 4 GiB"_qs);
        // Taken before the tag is read, so the offset names the map's tag byte; ScanImageList::at
        // starts there and reads the tag again.
        offsets.push_back(std::uint32_t(reader.offset()));
        const std::uint8_t element = reader.readByte();
        if (element != Map)
            throw TypeError(u"Scan reply: picture %1 in directory %2 is %3, not a map"_qs.arg(i).arg(
                scanDirLabel(dir), scanKindName(reader, element, kScanPictureDepth)));
        // Called to check the fields and to move the reader to the next element; nothing it reads
        // is kept.
        readScanPictureFields(reader, dir, qsizetype(i));
    }
    // Passing `bytes` on shares the buffer, as QByteArray copies do, so many directories cost one
    // buffer.
    return ScanImageList(bytes, std::move(offsets));
}

ScanImageMap readDirectories(ChannelReader &reader, const QByteArray &bytes)
{
    const std::uint8_t tag = reader.readByte();
    if (tag == Null)
        throw TypeError(u"Scan reply: the native side answered null"_qs);
    if (tag != Map)
        throw TypeError(u"Scan reply: the reply is %1, not a map"_qs.arg(scanKindName(reader, tag, 0)));
    const std::uint32_t count = reader.readMapCount(0);
    ScanImageMap result;
    result.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint8_t keyTag = reader.readByte();
        if (keyTag != String)
            throw TypeError(u"Scan reply: a directory key is %1, not a text"_qs.arg(scanKindName(reader, keyTag, kDirectoryDepth)));
        const QString dir = ChannelReader::decodeText(reader.readTextBytes());
        result.insert(dir, readDirectory(reader, bytes, dir));
    }
    return result;
}

} // namespace

ScanImageMap readScanReply(const QByteArray &bytes, qsizetype offset)
{
    ChannelReader reader(bytes, offset);
    try {
        ScanImageMap result = readDirectories(reader, bytes);
        reader.expectEnd();
        return result;
    } catch (const TypeError &) {
        // Bytes that are no value at all outrank a value of the wrong shape: check them all first.
        ChannelReader whole(bytes, offset);
        // A second reader starts again at `offset`, since the first stopped in the middle. If this
        // one throws, its failure replaces the TypeError; only bytes that pass it reach the
        // rethrow below.
        whole.skip();
        whole.expectEnd();
        throw;
    }
}

ScanImageMap toScanImageMap(const ChannelValue &reply)
{
    // Encoding first sends both kinds of reply through the same checks, and gives the lists the
    // bytes they need to point into.
    return readScanReply(encodeChannelValue(reply));
}

std::optional<QString> toCameraPath(ChannelValue reply, const QString &method)
{
    if (reply.isNull())
        return std::nullopt;
    // `reply` is this function's own copy, so its text can be moved out without touching anything
    // of the caller.
    if (QString *path = reply.asString())
        return std::move(*path);
    throw TypeError(u"The reply of %1 is %2, not a text"_qs.arg(method, reply.typeName()));
}

} // namespace plivet
