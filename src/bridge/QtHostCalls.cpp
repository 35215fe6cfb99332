// The host-facing calls of the bridge in their Qt form (see <plivet/QtPages.h>).
#include "bridge/ContainerBridge.h"
#include "bridge/ModuleThread.h"
#include "bridge/PageContainer.h"
#include "bridge/QtHostBridgeAdapter.h"

#include <plivet/Pages.h>
#include <plivet/QtPages.h>

namespace plivet {

void setHostBridge(QtHostBridge *host)
{
    if (!onModuleThread("setHostBridge"))
        return;
    QtHostBridgeAdapter::instance().setHost(host);
    ContainerBridge::instance().setHost(host ? &QtHostBridgeAdapter::instance() : nullptr);
}

QQuickItem *openPage(const QString &pageName, const QVariantMap &params, const QString &uniqueId)
{
    if (!onModuleThread("openPage"))
        return nullptr;
    return openPage(pageName, QtHostBridgeAdapter::instance().paramsFor(params, "openPage"), uniqueId);
}

QQuickItem *openPage(const QString &pageName, const QVariantMap &params, const QString &uniqueId,
                     const QByteArray &savedState)
{
    if (!onModuleThread("openPage"))
        return nullptr;
    return openPage(pageName, QtHostBridgeAdapter::instance().paramsFor(params, "openPage"), uniqueId, savedState);
}

} // namespace plivet
