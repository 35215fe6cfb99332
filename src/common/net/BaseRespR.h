#pragma once

#include "common/net/HttpMessages.h"
#include "common/async/Errors.h"

#include <QString>

#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace plivet {

// The decoded API envelope of one exchange. T is the type the caller expects for the
// payload members (data, extra, userType): plivet::Json (any value), QString, bool, an
// integer type or a floating-point type.
template<class T>
struct BaseRespR
{
    QString status;             // the HTTP status in decimal, "200" or "201"
    std::optional<qint64> code; // the envelope's "error"
    std::optional<QString> msg;
    std::optional<T> data;
    std::optional<T> extra;
    std::optional<T> userType;
    HttpResponse response;

    // One line shaped like a JSON object, values not escaped, absent values as null:
    // {"status":"200","code":0,"msg":"ok","data":"null","extra":"null","userType":"null"}
    [[nodiscard]] QString toString() const;
};

// Parses an integer written as text: optional sign, then decimal digits or "0x" and
// hexadecimal digits; surrounding white space is ignored. None when it does not parse or
// does not fit 64 bits.
[[nodiscard]] std::optional<qint64> parseIntegerText(QStringView text);

// A JSON value read as T; throws TypeError when the value is of another kind.
template<class T>
T payloadAs(const Json &value)
{
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!value.is_string())
            throw TypeError(u"expected a text, found "_qs + QString::fromLatin1(value.type_name()));
        return toQString(value.get_ref<const std::string &>());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            throw TypeError(u"expected a boolean, found "_qs + QString::fromLatin1(value.type_name()));
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // get<int>() would convert fractions and wrap large numbers without a word.
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return static_cast<T>(v);
        } else if (value.is_number_integer()) {
            const auto v = value.get<std::int64_t>();
            if (std::in_range<T>(v))
                return static_cast<T>(v);
        }
        throw TypeError(u"expected an integer in range, found "_qs + textForm(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number())
            throw TypeError(u"expected a number, found "_qs + QString::fromLatin1(value.type_name()));
        return value.get<T>();
    } else {
        static_assert(std::is_same_v<T, Json>, "BaseRespR payloads are Json, QString, bool or numbers");
    }
}

// An envelope member: absent (missing or null) stays absent, anything else must be a T.
template<class T>
std::optional<T> optionalPayload(const std::optional<Json> &value)
{
    if (!value || value->is_null())
        return std::nullopt;
    return payloadAs<T>(*value);
}

template<class T>
QString payloadText(const T &value)
{
    if constexpr (std::is_same_v<T, Json>)
        return textForm(value);
    else if constexpr (std::is_same_v<T, QString>)
        return value;
    else
        return textForm(Json(value));
}

template<class T>
QString BaseRespR<T>::toString() const
{
    const auto quoted = [](const QString &text) { return u'"' + text + u'"'; };
    const auto member = [&](const std::optional<T> &value) {
        return quoted(value ? payloadText(*value) : u"null"_qs);
    };
    return u"{\"status\":"_qs + quoted(status)                                     //
        + u",\"code\":"_qs + (code ? QString::number(*code) : u"null"_qs)          //
        + u",\"msg\":"_qs + quoted(msg.value_or(u"null"_qs))                       //
        + u",\"data\":"_qs + member(data)                                          //
        + u",\"extra\":"_qs + member(extra)                                        //
        + u",\"userType\":"_qs + member(userType) + u'}';
}

} // namespace plivet
