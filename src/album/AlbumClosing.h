#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QQuickItem;

namespace plivet {

// Closes the album page of `context` by popping it with `result`, as before; first the host's
// selection listener (<plivet/AlbumSelectionListener.h>), if one is set, gets `paths`. Nothing
// happens for a context outside an open container or for a page that asked to close already
// (the first close stands), and the pop is skipped when the listener released the container
// itself.
void closeAlbumPage(const QQuickItem *context, const std::optional<QString> &result, const QStringList &paths);

} // namespace plivet
