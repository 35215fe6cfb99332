#include "prestige/entity/PrestigeFields.h"

#include <limits>

namespace plivet::prestige::fields {

QString kindOf(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return u"null"_qs;
    case Json::value_t::boolean:
        return u"a boolean"_qs;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return u"an integer"_qs;
    case Json::value_t::number_float:
        return u"a float"_qs;
    case Json::value_t::string:
        return u"a string"_qs;
    case Json::value_t::array:
        return u"a list"_qs;
    case Json::value_t::object:
        return u"an object"_qs;
    default:
        return u"binary data"_qs;
    }
}

void requireObject(const Json &value, const char *reader)
{
    if (!value.is_object())
        throw TypeError(u"%1 needs an object, not %2"_qs.arg(QLatin1StringView(reader), kindOf(value)));
}

const Json *present(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

std::optional<qint64> integer(const Json &object, const char *key)
{
    const Json *value = present(object, key);
    if (!value)
        return std::nullopt;
    // A parsed non-negative integer is stored unsigned; one beyond the signed range would
    // wrap silently on conversion, so it is refused like any other value we cannot hold.
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw TypeError(u"\"%1\" is beyond the 64-bit integer range"_qs.arg(QLatin1StringView(key)));
        return qint64(u);
    }
    if (value->is_number_integer())
        return value->get<qint64>();
    throw TypeError(u"\"%1\" must be an integer, not %2"_qs.arg(QLatin1StringView(key), kindOf(*value)));
}

std::optional<QString> text(const Json &object, const char *key)
{
    const Json *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw TypeError(u"\"%1\" must be a string, not %2"_qs.arg(QLatin1StringView(key), kindOf(*value)));
    return QString::fromStdString(value->get_ref<const std::string &>());
}

void requireNullOrMissing(const Json &object, const char *key)
{
    if (const Json *value = present(object, key))
        throw TypeError(u"\"%1\" must be null, not %2"_qs.arg(QLatin1StringView(key), kindOf(*value)));
}

void throwListElementError(const char *key, std::size_t index, const Json &element)
{
    throw TypeError(u"\"%1\"[%2] must be an object, not %3"_qs.arg(QLatin1StringView(key)).arg(index).arg(kindOf(element)));
}

Json toJson(const std::optional<qint64> &value)
{
    return value ? Json(*value) : Json();
}

Json toJson(const std::optional<QString> &value)
{
    return value ? Json(value->toStdString()) : Json();
}

} // namespace plivet::prestige::fields
