#include "common/net/PageLogin.h"

#include <plivet/ApiSettings.h>
#include "common/net/HttpMessages.h"

namespace plivet {

namespace {
// The mark in a request's extra map; the client carries extra along without reading it.
constexpr const char *kMark = "plivet.pageLogin";
} // namespace

PageLogin PageLogin::atModuleAddress(Json cookie)
{
    return {ApiSettings::baseAddress() + u'/', std::move(cookie)};
}

HttpOptions PageLogin::requestOptions() const
{
    HttpOptions options;
    options.baseUrl = baseUrl;
    options.headers = Json{{"Cookie", cookie}};
    options.extra = Json{{kMark, true}};
    return options;
}

bool PageLogin::carriedBy(const HttpRequest &request)
{
    const std::optional<Json> &extra = request.options.extra;
    if (!extra || !extra->is_object())
        return false;
    const auto mark = extra->find(kMark);
    return mark != extra->end() && mark->is_boolean() && mark->get<bool>();
}

} // namespace plivet
