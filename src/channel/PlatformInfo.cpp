/*
 * Holds one process-wide flag, false until set; when onModuleThread refuses, reads give false and
 * writes are dropped.
 */
#include <plivet/Platform.h>

#include "bridge/ModuleThread.h"

#include <atomic>

namespace plivet {

namespace {
std::atomic<bool> g_android{false};
} // namespace

bool Platform::isAndroid()
{
    if (!onModuleThread("Platform::isAndroid"))
        return false;
    // Relaxed order suffices: the flag publishes no other data.
    return g_android.load(std::memory_order_relaxed);
}

void Platform::setAndroid(bool android)
{
    if (!onModuleThread("Platform::setAndroid"))
        return;
    g_android.store(android, std::memory_order_relaxed);
}

} // namespace plivet
