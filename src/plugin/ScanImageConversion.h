#pragma once

#include "plugin/ScanImageItem.h"

#include "channel/ChannelValue.h"

#include <optional>

namespace plivet {

// The strict reading of the "scan_image_picker" reply, whose value starts at `offset` in
// `bytes`. One pass over the bytes checks all of them and notes where each picture starts;
// nothing is decoded but the directory names (see ScanImageList), so it may run on any thread.
// Throws FormatException for bytes that are no value, and otherwise TypeError, and so delivers
// nothing, when the reply is null or no map, a key is no text, a value is no list, an element
// is no map, "path" or "realPath" is no text, or "size" is no integer. A field that is missing
// or null stays absent; other keys of an element are ignored. A directory key that comes twice
// keeps its first place and its last list.
ScanImageMap readScanReply(const QByteArray &bytes, qsizetype offset = 0);

// The same for a reply that is already a value.
ScanImageMap toScanImageMap(const ChannelValue &reply);

// A camera reply: null gives no path, a text is passed on as it is (also ""), anything else
// throws TypeError.
std::optional<QString> toCameraPath(ChannelValue reply, const QString &method);

} // namespace plivet
