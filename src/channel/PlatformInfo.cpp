#include <plivet/Platform.h>

#include <atomic>

namespace plivet {

namespace {
std::atomic<bool> g_android{false};
} // namespace

bool Platform::isAndroid()
{
    return g_android.load(std::memory_order_relaxed);
}

void Platform::setAndroid(bool android)
{
    g_android.store(android, std::memory_order_relaxed);
}

} // namespace plivet
