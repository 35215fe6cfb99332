// The host-facing calls of the bridge (see <plivet/Pages.h>).
#include "bridge/ContainerBridge.h"
#include "bridge/ModuleThread.h"
#include "bridge/PageContainer.h"

#include <plivet/Pages.h>

namespace plivet {

namespace {
// Kept per thread, so a call refused on a foreign thread records its error where that thread will
// read it, and the module thread's own value stays as it was.
thread_local OpenPageError t_lastOpenPageError = OpenPageError::None;

// A successful open resets the stored error to None; a null container takes the reason from the
// bridge.
QQuickItem *opened(PageContainer *container)
{
    t_lastOpenPageError = container ? OpenPageError::None : ContainerBridge::instance().lastOpenError();
    return container;
}

} // namespace

// Records only the refusal. A passing check leaves the old value in place until opened()
// overwrites it.
bool openPageAllowed()
{
    const bool allowed = onModuleThread("openPage");
    if (!allowed)
        t_lastOpenPageError = OpenPageError::WrongThread;
    return allowed;
}

void setHostBridge(HostBridge *host)
{
    if (!onModuleThread("setHostBridge"))
        return;
    ContainerBridge::instance().setHost(host);
}

QQuickItem *openPage(const QString &pageName, const Params &params, const QString &uniqueId)
{
    // Returning here also skips opened(), which would replace WrongThread with the bridge's own
    // last error.
    if (!openPageAllowed())
        return nullptr;
    return opened(ContainerBridge::instance().openPage(pageName, params, uniqueId));
}

QQuickItem *openPage(const QString &pageName, const Params &params, const QString &uniqueId,
                     const QByteArray &savedState)
{
    if (!openPageAllowed())
        return nullptr;
    return opened(ContainerBridge::instance().openPage(pageName, params, uniqueId, savedState));
}

OpenPageError lastOpenPageError()
{
    return t_lastOpenPageError;
}

// A refused release never reaches the bridge, so the caller has to repeat it on the module's
// thread.
void releaseContainer(const QString &uniqueId)
{
    if (!onModuleThread("releaseContainer"))
        return;
    ContainerBridge::instance().releaseContainer(uniqueId);
}

} // namespace plivet
