// The host-facing calls of the bridge (see <plivet/Pages.h>).
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"

#include <plivet/Pages.h>

namespace plivet {

void setHostBridge(HostBridge *host)
{
    ContainerBridge::instance().setHost(host);
}

QQuickItem *openPage(const QString &pageName, const Params &params, const QString &uniqueId)
{
    return ContainerBridge::instance().openPage(pageName, params, uniqueId);
}

void releaseContainer(const QString &uniqueId)
{
    ContainerBridge::instance().releaseContainer(uniqueId);
}

} // namespace plivet
