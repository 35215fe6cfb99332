#include "album/AlbumClosing.h"

#include "bridge/ContainerBridge.h"
#include "bridge/ModuleThread.h"
#include "bridge/PageContainer.h"

#include <plivet/AlbumSelectionListener.h>

namespace plivet {

namespace {

AlbumSelectionListener &selectionListener()
{
    static AlbumSelectionListener listener;
    return listener;
}

} // namespace

void setAlbumSelectionListener(AlbumSelectionListener listener)
{
    if (!onModuleThread("setAlbumSelectionListener"))
        return;
    selectionListener() = std::move(listener);
}

void closeAlbumPage(const QQuickItem *context, const std::optional<QString> &result, const QStringList &paths)
{
    const PageContainer *container = PageContainer::of(context);
    if (!container)
        return;
    const QString uniqueId = container->uniqueId();
    // The listener hears of the first close only, like the host's closeContainer.
    Navigator::pop(context, result, [uniqueId, paths] {
        if (const AlbumSelectionListener listener = selectionListener()) // a copy: it may replace itself
            listener(uniqueId, paths);
    });
}

} // namespace plivet
