#include "prestige/entity/Reputations.h"

#include "prestige/entity/PrestigeFields.h"

namespace plivet::prestige {

Reputations Reputations::fromJson(const Json &json)
{
    fields::requireObject(json, "Reputations.fromJson");
    Reputations reputations;
    reputations.category = fields::text(json, "category");
    reputations.expertTags = fields::list<ExpertTags>(json, "expert_tags");
    return reputations;
}

Json Reputations::toJson() const
{
    Json json = Json::object();
    json["category"] = fields::toJson(category);
    if (expertTags)
        json["expert_tags"] = fields::toJson(*expertTags);
    return json;
}

} // namespace plivet::prestige
