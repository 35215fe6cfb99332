#pragma once

#include "common/net/HttpOptions.h"

namespace plivet {

// What a page hands to NetUtil::setConfig.
struct HttpConfig
{
    // Merged into the shared settings; NetUtil::getDefOptions() gives a complete set.
    HttpOptions options;
    // The host's parameters, or a map made from them: its "Cookie" entry becomes the shared
    // Cookie header (a Cookie without a value when the map has no such entry).
    Json nativeCookie = Json::object();
};

} // namespace plivet
