#pragma once

#include "common/net/ClientError.h"
#include "common/net/HttpMessages.h"

#include <functional>

namespace plivet {

// The client's three hooks. Empty members are skipped. The request hook may amend the
// request before it goes out; the other two see what goes on to the caller.
struct Interceptor
{
    std::function<void(HttpRequest &request)> onRequest;
    std::function<void(const HttpResponse &response)> onResponse;
    std::function<void(const ClientError &error)> onError;
};

} // namespace plivet
