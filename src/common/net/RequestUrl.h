#pragma once

#include "common/json/Json.h"

#include <QUrl>

namespace plivet {

// The address a request goes to: `path` appended to `baseUrl` (unless `path` is already an
// absolute http(s) URL), then one query parameter per entry of `queryParameters` (a JSON
// object), each value in its text form. Keys and values are percent-encoded, so no value can
// add parameters or change the path.
[[nodiscard]] QUrl requestUrl(const QString &baseUrl, const QString &path, const Json &queryParameters);

} // namespace plivet
