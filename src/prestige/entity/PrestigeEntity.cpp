#include "prestige/entity/PrestigeEntity.h"

#include "prestige/entity/PrestigeFields.h"

namespace plivet::prestige {

PrestigeEntity PrestigeEntity::fromJson(const Json &json)
{
    fields::requireObject(json, "PrestigeEntity.fromJson");
    PrestigeEntity entity;
    entity.error = fields::integer(json, "error");
    entity.message = fields::text(json, "message");
    fields::requireNullOrMissing(json, "extra");
    if (const Json *data = fields::present(json, "data")) {
        if (!data->is_object())
            throw TypeError(u"\"data\" must be an object, not %1"_qs.arg(fields::kindOf(*data)));
        entity.data = Data::fromJson(*data);
    }
    return entity;
}

Json PrestigeEntity::toJson() const
{
    Json json = Json::object();
    json["error"] = fields::toJson(error);
    json["message"] = fields::toJson(message);
    json["extra"] = nullptr;
    if (data)
        json["data"] = data->toJson();
    return json;
}

} // namespace plivet::prestige
