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

// The answer to a refused call from another thread: it holds nothing and makes nothing (no
// object of the module's comes to live on a foreign thread); what is sent to it goes nowhere.
class RefusedMessenger final : public BinaryMessenger
{
public:
    void send(const QString &, const QByteArray &, ReplyCallback) override {}
    void setMessageHandler(const QString &, MessageHandler) override {}
};
} // namespace

BinaryMessenger &BinaryMessenger::defaultMessenger()
{
    if (!onModuleThread("BinaryMessenger::defaultMessenger")) {
        static RefusedMessenger refused;
        return refused;
    }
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
