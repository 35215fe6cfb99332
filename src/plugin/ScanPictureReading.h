#pragma once

#include "plugin/ScanImageList.h"

#include "channel/ChannelCodec.h"

namespace plivet {

// Lists of pictures sit this deep in a scan reply (reply map, directory list, picture map).
inline constexpr int kScanPictureDepth = 2;

// A picture's fields as they stand in the reply: texts as their UTF-8 bytes (views into the
// reply), absent when missing or null.
struct ScanPictureFields
{
    std::optional<QByteArrayView> path;
    std::optional<QByteArrayView> realPath;
    std::optional<std::int64_t> size;
    std::optional<QByteArrayView> folder; // "dir", read only when asked for
};

// Reads one picture's map, the reader standing right after its Map tag, checking it without
// decoding or allocating anything. A field of the wrong kind throws TypeError naming the
// picture by `index` and `dir`; a fault of the bytes throws FormatException. With `withFolder`,
// its "dir" entry (a text or null, the folder of a picture of a scan page) is read too;
// without, "dir" is a key like any other.
ScanPictureFields readScanPictureFields(ChannelReader &reader, const QString &dir, qsizetype index,
                                        bool withFolder = false);

// The same, decoded into an item.
ScanImageItem readScanPicture(ChannelReader &reader, const QString &dir, qsizetype index);

// The kind that `tag` names, for messages; a tag that names no kind is a format fault and throws.
QString scanKindName(ChannelReader &reader, std::uint8_t tag, int depth);

// How a directory is named in messages: in quotes.
QString scanDirLabel(const QString &dir);

} // namespace plivet
