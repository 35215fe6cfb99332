#pragma once

#include <plivet/Params.h>

#include <QString>

#include <memory>
#include <optional>
#include <string_view>

namespace plivet {

// Parses outside text without letting an exception escape; nesting deeper than maxDepth is
// refused. Returns nullopt on any failure and, when `error` is given, says why.
std::optional<Json> parseJson(std::string_view text, QString *error = nullptr, int maxDepth = 256);

// The text form the console lines and toasts use: texts bare, maps as {key: value, ...},
// lists as [a, b], absent as null.
QString textForm(const Json &value);

// The text form of a parameter map with the values under "cookie" and "Cookie" masked;
// "null" for no map.
QString maskedParamsText(const Params &params);

inline constexpr auto kCookieMask = "******";

inline QString toQString(const std::string &s) { return QString::fromStdString(s); }
inline std::string toStd(const QString &s) { return s.toStdString(); }

} // namespace plivet
