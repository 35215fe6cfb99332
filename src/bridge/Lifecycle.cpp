// The host-facing life-cycle calls (see <plivet/Lifecycle.h>).
#include "bridge/ContainerBridge.h"
#include "bridge/ModuleThread.h"

#include <plivet/Lifecycle.h>

namespace plivet {

// Refused from this check means that the bridge was not asked and no page saw the back; otherwise
// the answer is the bridge's.
BackResult handleBack(const QString &uniqueId)
{
    if (!onModuleThread("handleBack"))
        return BackResult::Refused;
    return ContainerBridge::instance().systemBack(uniqueId);
}

// Goes through the same thread check as handleBack, so Refused here is no prediction about the
// page.
BackResult predictBack(const QString &uniqueId)
{
    if (!onModuleThread("predictBack"))
        return BackResult::Refused;
    return ContainerBridge::instance().predictBack(uniqueId);
}

// On a refused call the new listener is dropped and the one set before stays in place.
void setBackPredictionListener(BackPredictionListener listener)
{
    if (!onModuleThread("setBackPredictionListener"))
        return;
    ContainerBridge::instance().setBackPredictionListener(std::move(listener));
}

void setPageVisible(const QString &uniqueId, bool visible)
{
    if (!onModuleThread("setPageVisible"))
        return;
    ContainerBridge::instance().setPageVisible(uniqueId, visible);
}

void setAppActive(bool active)
{
    if (!onModuleThread("setAppActive"))
        return;
    ContainerBridge::instance().setAppActive(active);
}

// Passes the host's warning on as the bridge's releaseMemory().
void notifyMemoryWarning()
{
    if (!onModuleThread("notifyMemoryWarning"))
        return;
    ContainerBridge::instance().releaseMemory();
}

// A refused call gives an empty array, the same value Page::saveState uses for nothing to keep;
// the console line tells them apart.
QByteArray savePageState(const QString &uniqueId)
{
    if (!onModuleThread("savePageState"))
        return {};
    return ContainerBridge::instance().savePageState(uniqueId);
}

} // namespace plivet
