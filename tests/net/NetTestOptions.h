#pragma once

#include "common/net/NetUtil.h"

namespace plivet::test {

// The module's default settings aimed at a test server, with limits short enough that a
// failing case ends quickly.
inline HttpOptions testOptions(const QString &baseUrl)
{
    using namespace std::chrono_literals;
    HttpOptions options = NetUtil::getDefOptions();
    options.baseUrl = baseUrl;
    options.connectTimeout = 3000ms;
    options.receiveTimeout = 3000ms;
    return options;
}

} // namespace plivet::test
