#include "prestige/entity/PrestigeData.h"

#include "prestige/entity/PrestigeFields.h"

namespace plivet::prestige {

Data Data::fromJson(const Json &json)
{
    fields::requireObject(json, "Data.fromJson");
    Data data;
    data.introduce = fields::list<Introduce>(json, "introduce");
    data.reputations = fields::list<Reputations>(json, "reputations");
    return data;
}

Json Data::toJson() const
{
    Json json = Json::object();
    if (introduce)
        json["introduce"] = fields::toJson(*introduce);
    if (reputations)
        json["reputations"] = fields::toJson(*reputations);
    return json;
}

} // namespace plivet::prestige
