#pragma once

#include "common/async/Errors.h"
#include "common/json/Json.h"

#include <QList>
#include <QString>

#include <optional>

// Strict readers and writers for the reputation entities: a key holds exactly the JSON kind
// its field names, or is missing/null (an absent field). Anything else is a TypeError that
// names the key and the expected kind.
namespace plivet::prestige::fields {

// "an integer", "a float", "a string", ... for the text of a type error.
[[nodiscard]] QString kindOf(const Json &value);

// Throws unless `value` is a JSON object; `reader` names who wanted it ("Data.fromJson").
void requireObject(const Json &value, const char *reader);

// The value under `key`, or nullptr when the key is missing or null.
[[nodiscard]] const Json *present(const Json &object, const char *key);

[[nodiscard]] std::optional<qint64> integer(const Json &object, const char *key);
[[nodiscard]] std::optional<QString> text(const Json &object, const char *key);
void requireNullOrMissing(const Json &object, const char *key);

[[noreturn]] void throwListElementError(const char *key, std::size_t index, const Json &element);

// A missing/null key gives an absent list; an array gives a list (possibly empty) of
// Entity::fromJson of each element, each of which must be an object.
template<class Entity>
[[nodiscard]] std::optional<QList<Entity>> list(const Json &object, const char *key)
{
    const Json *value = present(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        throw TypeError(u"\"%1\" must be a list, not %2"_qs.arg(QLatin1StringView(key), kindOf(*value)));
    QList<Entity> entities;
    entities.reserve(qsizetype(value->size()));
    for (std::size_t i = 0; i < value->size(); ++i) {
        const Json &element = (*value)[i];
        if (!element.is_object())
            throwListElementError(key, i, element);
        entities.append(Entity::fromJson(element));
    }
    return entities;
}

[[nodiscard]] Json toJson(const std::optional<qint64> &value);
[[nodiscard]] Json toJson(const std::optional<QString> &value);

template<class Entity>
[[nodiscard]] Json toJson(const QList<Entity> &entities)
{
    Json array = Json::array();
    for (const Entity &entity : entities)
        array.push_back(entity.toJson());
    return array;
}

} // namespace plivet::prestige::fields
