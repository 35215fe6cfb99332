#pragma once

#include <plivet/Export.h>

#include <QString>

namespace plivet {

// Module-wide settings of the app's API. The base address has a build-time default (the
// CMake cache value PLIVET_API_BASE); the embedding host may override it before it opens a page.
// The debug switch turns NetUtil's HTTP log on.
struct PLIVET_EXPORT ApiSettings
{
    // The base address without a trailing "/", e.g. "http://127.0.0.1:8765".
    [[nodiscard]] static QString baseAddress();
    // Trailing "/" are dropped; an empty address restores the build-time default.
    static void setBaseAddress(const QString &address);

    [[nodiscard]] static bool isDebug();
    static void setDebug(bool on);
};

} // namespace plivet
