#pragma once

#include <QString>

namespace plivet {

// HTTP method names.
struct Method
{
    static inline const QString get = u"GET"_qs;
    static inline const QString post = u"POST"_qs;
};

} // namespace plivet
