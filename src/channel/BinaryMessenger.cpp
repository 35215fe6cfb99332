#include <plivet/BinaryMessenger.h>

#include "bridge/ModuleThread.h"
#include "channel/InProcessMessenger.h"

namespace plivet {

namespace {
BinaryMessenger *g_defaultMessenger = nullptr;
} // namespace

namespace {
// Lives until the process ends, like the host's own link would.
BinaryMessenger &unconnectedMessenger()
{
    static auto *unconnected = new InProcessMessenger;
    return unconnected->moduleSide();
}
} // namespace

BinaryMessenger &BinaryMessenger::defaultMessenger()
{
    if (!onModuleThread("BinaryMessenger::defaultMessenger"))
        return unconnectedMessenger(); // the neutral answer: a link with nothing on the far side
    if (g_defaultMessenger)
        return *g_defaultMessenger;
    return unconnectedMessenger();
}

void BinaryMessenger::setDefaultMessenger(BinaryMessenger *messenger)
{
    if (!onModuleThread("BinaryMessenger::setDefaultMessenger"))
        return;
    g_defaultMessenger = messenger;
}

} // namespace plivet
