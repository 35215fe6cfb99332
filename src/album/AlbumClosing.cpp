#include "album/AlbumClosing.h"

#include "bridge/ContainerBridge.h"
#include "bridge/ModuleThread.h"
#include "bridge/PageContainer.h"

#include <plivet/AlbumSelectionListener.h>

#include <QPointer>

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
    PageContainer *container = PageContainer::of(context);
    if (!container)
        return;
    if (selectionListener()) {
        const QPointer<PageContainer> alive(container);
        const QString uniqueId = container->uniqueId();
        const AlbumSelectionListener listener = selectionListener(); // it may replace itself
        listener(uniqueId, paths);
        if (!alive || ContainerBridge::instance().container(uniqueId) != alive)
            return; // the host released the page from inside its listener
    }
    Navigator::pop(context, result);
}

} // namespace plivet
