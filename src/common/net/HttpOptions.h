#pragma once

#include "common/json/Json.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace plivet {

// How the client hands a response body over: as undecoded text, or decoded from JSON.
enum class ResponseType { plain, json };

using StatusValidator = std::function<bool(int statusCode)>;

// The settings of the HTTP client. Used as base options they are shared by every request;
// used per request they are merged over the base options. An empty member means "not set
// here": a set value wins over the one below it, headers and extra are merged by name.
struct HttpOptions
{
    std::optional<QString> method;
    std::optional<QString> baseUrl;
    // Limits in milliseconds; 0 means no limit.
    std::optional<std::chrono::milliseconds> connectTimeout;
    std::optional<std::chrono::milliseconds> receiveTimeout; // idle limit while the answer arrives
    std::optional<std::chrono::milliseconds> sendTimeout;    // idle limit while the body goes out
    std::optional<QString> contentType;                      // of request bodies
    std::optional<ResponseType> responseType;
    // Header name -> value (a JSON object). A null value stays off the wire.
    std::optional<Json> headers;
    std::optional<Json> extra; // a JSON object the client carries along and does not read
    StatusValidator validateStatus; // empty: not set
    // Redirects stay within the first request's origin; one to another origin fails.
    std::optional<bool> followRedirects;
    // The largest answer body taken, in bytes (after decompression); 0 means no limit.
    std::optional<qint64> maxAnswerBytes;
    // The whole exchange, from the start to the last byte of the answer; 0 means no limit.
    std::optional<std::chrono::milliseconds> deadline;
};

// The client's default limits: far above any answer or exchange of the app's API, low enough
// that a hostile or broken server cannot exhaust a phone's memory or hold a request forever.
inline constexpr qint64 kDefaultMaxAnswerBytes = 8LL * 1024 * 1024;
inline constexpr std::chrono::milliseconds kDefaultDeadline{120000};

// `over` laid over `base`: every member set in `over` wins; headers and extra become a copy of
// base's map with every entry of over's map put over it.
[[nodiscard]] HttpOptions mergeOptions(const HttpOptions &base, const HttpOptions &over);

// The client's own defaults fill every member that is still empty: GET, no base address,
// no idle time-out limits, JSON bodies, plain responses, no headers, empty extra, statuses
// 200-299 accepted, redirects followed, and the default answer size limit and deadline.
[[nodiscard]] HttpOptions withClientDefaults(HttpOptions options);

// The client's default status validation: 200 to 299.
[[nodiscard]] bool isSuccessStatus(int statusCode);

} // namespace plivet
