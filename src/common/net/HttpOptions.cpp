/*
 * Layers HTTP settings in two steps: mergeOptions lays one set over another, then
 * withClientDefaults fills what neither of them set. The defaults have to come last, because a
 * default filled into the upper set would count as given and hide the base's value. Both functions
 * build a new set and leave the caller's objects unchanged.
 */
#include "common/net/HttpOptions.h"

namespace plivet {

namespace {

// An unset `given` leaves the target alone, so an upper set can replace a value but cannot turn it
// back to unset. 0 and false count as set.
template<class V>
void overlay(std::optional<V> &target, const std::optional<V> &given)
{
    if (given)
        target = given;
}

// A null entry is copied, not dropped, which lets one request switch off a base header:
// {"A":1,"B":2} under {"B":null,"C":3} gives {"A":1,"B":null,"C":3}.
std::optional<Json> mergedMap(const std::optional<Json> &base, const std::optional<Json> &over)
{
    if (!over || !over->is_object())
        return base;
    Json result = base && base->is_object() ? *base : Json::object();
    for (auto it = over->begin(); it != over->end(); ++it)
        result[it.key()] = it.value();
    return result;
}

} // namespace

HttpOptions mergeOptions(const HttpOptions &base, const HttpOptions &over)
{
    HttpOptions result = base;
    overlay(result.method, over.method);
    overlay(result.baseUrl, over.baseUrl);
    overlay(result.connectTimeout, over.connectTimeout);
    overlay(result.receiveTimeout, over.receiveTimeout);
    overlay(result.sendTimeout, over.sendTimeout);
    overlay(result.contentType, over.contentType);
    overlay(result.responseType, over.responseType);
    if (over.validateStatus)
        result.validateStatus = over.validateStatus;
    overlay(result.followRedirects, over.followRedirects);
    overlay(result.maxAnswerBytes, over.maxAnswerBytes);
    overlay(result.deadline, over.deadline);
    result.headers = mergedMap(base.headers, over.headers);
    result.extra = mergedMap(base.extra, over.extra);
    return result;
}

bool isSuccessStatus(int statusCode)
{
    return statusCode >= 200 && statusCode < 300;
}

// HttpClient dereferences the optional members without checking them, so a new member that it
// reads needs a default here too.
HttpOptions withClientDefaults(HttpOptions options)
{
    using std::chrono::milliseconds;
    if (!options.method)
        options.method = u"GET"_qs;
    if (!options.baseUrl)
        options.baseUrl = QString();
    if (!options.connectTimeout)
        options.connectTimeout = milliseconds(0);
    if (!options.receiveTimeout)
        options.receiveTimeout = milliseconds(0);
    if (!options.sendTimeout)
        options.sendTimeout = milliseconds(0);
    if (!options.contentType)
        options.contentType = u"application/json; charset=utf-8"_qs;
    if (!options.responseType)
        options.responseType = ResponseType::plain;
    if (!options.headers || !options.headers->is_object())
        options.headers = Json::object();
    if (!options.extra || !options.extra->is_object())
        options.extra = Json::object();
    if (!options.validateStatus)
        options.validateStatus = isSuccessStatus;
    if (!options.followRedirects)
        options.followRedirects = true;
    if (!options.maxAnswerBytes)
        options.maxAnswerBytes = kDefaultMaxAnswerBytes;
    if (!options.deadline)
        options.deadline = kDefaultDeadline;
    return options;
}

} // namespace plivet
