/*
 * Converts an expert tag to and from JSON, field by field through the shared helpers. The keys are
 * written out separately in both directions, so a renamed or added field must be changed in both
 * methods to survive a round trip.
 */
#include "prestige/entity/ExpertTags.h"

#include "prestige/entity/PrestigeFields.h"

namespace plivet::prestige {

ExpertTags ExpertTags::fromJson(const Json &json)
{
    fields::requireObject(json, "ExpertTags.fromJson");
    ExpertTags tag;
    tag.tagId = fields::integer(json, "tag_id");
    tag.tagName = fields::text(json, "tag_name");
    tag.grayBadge = fields::text(json, "gray_badge");
    tag.lightBadge = fields::text(json, "light_badge");
    tag.level = fields::integer(json, "level");
    return tag;
}

Json ExpertTags::toJson() const
{
    Json json = Json::object();
    json["tag_id"] = fields::toJson(tagId);
    json["tag_name"] = fields::toJson(tagName);
    json["gray_badge"] = fields::toJson(grayBadge);
    json["light_badge"] = fields::toJson(lightBadge);
    json["level"] = fields::toJson(level);
    return json;
}

} // namespace plivet::prestige
