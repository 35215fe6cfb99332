#pragma once

#include <plivet/Export.h>

#include <QString>
#include <QStringList>

#include <functional>

namespace plivet {

// Receives the whole selection of an album page when it closes. `uniqueId` is the container
// the page was opened in; `paths` are the chosen pictures in the order the user chose them
// (a pre-selection from "selectedPath" first, in its order) for "下一步", the new photo's path
// for a camera tile, and an empty list for "取消". On Android the paths are the pictures'
// own file locations (realPath), as the selection keeps them.
using AlbumSelectionListener = std::function<void(const QString &uniqueId, const QStringList &paths)>; // since 1.1

// Installs the listener; an empty one removes it. It is called on the UI thread just before
// HostBridge::closeContainer for the album page, which still receives the popped text result
// as before. Call it from the UI thread.
PLIVET_EXPORT void setAlbumSelectionListener(AlbumSelectionListener listener); // empty = none; since 1.1

} // namespace plivet
