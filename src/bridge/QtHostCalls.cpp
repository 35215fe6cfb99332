// The host-facing calls of the bridge in their Qt form (see <plivet/QtPages.h>).
#include "bridge/ContainerBridge.h"
#include "bridge/ModuleThread.h"
#include "bridge/PageContainer.h"
#include "bridge/QtHostBridgeAdapter.h"

#include <plivet/Pages.h>
#include <plivet/QtPages.h>

namespace plivet {

void setQtHostBridge(QtHostBridge *host)
{
    if (!onModuleThread("setQtHostBridge"))
        return;
    // The adapter learns its host before the bridge gets the adapter, so a call the bridge makes
    // at once is already forwarded. A null host clears both.
    QtHostBridgeAdapter::instance().setHost(host);
    ContainerBridge::instance().setHost(host ? &QtHostBridgeAdapter::instance() : nullptr);
}

QQuickItem *openQtPage(const QString &pageName, const QVariantMap &params, const QString &uniqueId)
{
    // openPage checks the thread too, but its arguments are evaluated first, and paramsFor() would
    // then change the adapter's list from the wrong thread.
    if (!openPageAllowed())
        return nullptr;
    return openPage(pageName, QtHostBridgeAdapter::instance().paramsFor(params, "openQtPage"), uniqueId);
}

QQuickItem *openQtPage(const QString &pageName, const QVariantMap &params, const QString &uniqueId,
                       const QByteArray &savedState)
{
    // The same early check is needed here; the saved state is passed on unread.
    if (!openPageAllowed())
        return nullptr;
    return openPage(pageName, QtHostBridgeAdapter::instance().paramsFor(params, "openQtPage"), uniqueId, savedState);
}

} // namespace plivet
