#pragma once

#include <plivet/Export.h>

namespace plivet {

// Which platform the module runs on, as the host tells it. The host calls setAndroid once at
// start-up, before it opens a page.
class PLIVET_EXPORT Platform
{
public:
    [[nodiscard]] static bool isAndroid();
    static void setAndroid(bool android);
};

} // namespace plivet
