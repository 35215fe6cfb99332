#include <plivet/BinaryMessenger.h>

#include "channel/InProcessMessenger.h"

namespace plivet {

namespace {
BinaryMessenger *g_defaultMessenger = nullptr;
} // namespace

BinaryMessenger &BinaryMessenger::defaultMessenger()
{
    if (g_defaultMessenger)
        return *g_defaultMessenger;
    // Lives until the process ends, like the host's own link would.
    static auto *unconnected = new InProcessMessenger;
    return unconnected->moduleSide();
}

void BinaryMessenger::setDefaultMessenger(BinaryMessenger *messenger)
{
    g_defaultMessenger = messenger;
}

} // namespace plivet
