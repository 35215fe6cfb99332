#pragma once

#include "plugin/ScanImageItem.h"

#include "channel/ChannelValue.h"

#include <optional>
#include <vector>

namespace plivet {

// What the native half's event channels say after the scan: the app's access to the
// pictures, and the displayable paths that come later (update events, see
// VessikPlivetPlugin::eventChannel).

enum class MediaAccess { Full, Limited, Denied };

// An access event: "full", "limited" or "denied". Anything else (another text, another kind of
// value) is a state this module does not know: nullopt.
[[nodiscard]] std::optional<MediaAccess> readAccessEvent(const ChannelValue &event);

// A picture that an update event gave its path: `index` in the list of directory `dir`.
struct PathUpdate
{
    QString dir;
    qsizetype index = 0;
};

// Applies an update event to the scan: a map from directory key to a list whose element i is
// null or {"path": text} for picture i of that directory. Picture i takes the text unless it
// already has a non-empty path (a known path is never replaced). A key that is no text, a
// directory the scan does not have, a value that is no list, an element that is no map or
// without a text "path", and elements past the directory's end change nothing; a key that
// comes twice counts with its last list. Returns the pictures that took a path, in the order
// of the event.
std::vector<PathUpdate> applyPathEvent(ScanImageMap &images, const ChannelValue &event);

} // namespace plivet
