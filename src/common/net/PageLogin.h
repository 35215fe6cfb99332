#pragma once

#include "common/json/Json.h"
#include "common/net/HttpOptions.h"

namespace plivet {

struct HttpRequest;

// What one page's own requests carry: the base address and the Cookie that page was given
// (none when it was given none). Laid over the shared settings for each of its requests, so
// that no other page's login or address, written into the shared settings before or after,
// goes with them; the request hook adds nothing of addHeadMap to such a request.
struct PageLogin
{
    QString baseUrl; // ends with "/"
    Json cookie;     // null: no Cookie header

    // The module's base address as ApiSettings holds it now, with `cookie`.
    [[nodiscard]] static PageLogin atModuleAddress(Json cookie);

    // The per-request options that carry it.
    [[nodiscard]] HttpOptions requestOptions() const;

    // Whether the request goes with a page's own login.
    [[nodiscard]] static bool carriedBy(const HttpRequest &request);
};

} // namespace plivet
