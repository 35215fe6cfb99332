#pragma once

#include <QString>

namespace plivethost {

// Makes (or finds in `cacheDir`) a JPEG of `source` whose shorter side is at most `edge`
// pixels, turned upright by its orientation tag, transparency laid on white. The cache name
// is derived from the source's path, size and modification time, so an edited picture gets
// a new thumbnail. Returns the thumbnail's path, or an empty string when the source cannot
// be read. Safe to run off the UI thread.
QString makeThumbnail(const QString &source, const QString &cacheDir, int edge);

} // namespace plivethost
