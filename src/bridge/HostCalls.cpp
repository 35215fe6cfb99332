// The host-facing calls of the bridge (see <plivet/Pages.h>).
#include "bridge/ContainerBridge.h"
#include "bridge/ModuleThread.h"
#include "bridge/PageContainer.h"

#include <plivet/Pages.h>

namespace plivet {

void setHostBridge(HostBridge *host)
{
    if (!onModuleThread("setHostBridge"))
        return;
    ContainerBridge::instance().setHost(host);
}

QQuickItem *openPage(const QString &pageName, const Params &params, const QString &uniqueId)
{
    if (!onModuleThread("openPage"))
        return nullptr;
    return ContainerBridge::instance().openPage(pageName, params, uniqueId);
}

QQuickItem *openPage(const QString &pageName, const Params &params, const QString &uniqueId,
                     const QByteArray &savedState)
{
    if (!onModuleThread("openPage"))
        return nullptr;
    return ContainerBridge::instance().openPage(pageName, params, uniqueId, savedState);
}

void releaseContainer(const QString &uniqueId)
{
    if (!onModuleThread("releaseContainer"))
        return;
    ContainerBridge::instance().releaseContainer(uniqueId);
}

} // namespace plivet
