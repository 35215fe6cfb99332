#pragma once

#include "plugin/ScanImageList.h"

#include "channel/ChannelCodec.h"

namespace plivet {

// Lists of pictures sit this deep in a scan reply (reply map, directory list, picture map).
inline constexpr int kScanPictureDepth = 2;

// Reads one picture's map, the reader standing right after its Map tag. A field of the wrong
// kind throws TypeError naming the picture by `index` and `dir`; a fault of the bytes throws
// FormatException. Only with `materialise` are its texts decoded into the item; without, the
// map is just checked, with no allocation. With `folder`, its "dir" entry (a text or null, the
// folder of a picture of a scan page) is read into it; without, "dir" is a key like any other.
ScanImageItem readScanPicture(ChannelReader &reader, const QString &dir, qsizetype index, bool materialise,
                              std::optional<QString> *folder = nullptr);

// The kind that `tag` names, for messages; a tag that names no kind is a format fault and throws.
QString scanKindName(ChannelReader &reader, std::uint8_t tag, int depth);

// How a directory is named in messages: in quotes.
QString scanDirLabel(const QString &dir);

} // namespace plivet
