/*
 * Converts a question and answer row to and from JSON; both directions must use the same two keys
 * for a row to survive a round trip.
 */
#include "prestige/entity/Introduce.h"

#include "prestige/entity/PrestigeFields.h"

namespace plivet::prestige {

Introduce Introduce::fromJson(const Json &json)
{
    fields::requireObject(json, "Introduce.fromJson");
    Introduce row;
    row.question = fields::text(json, "question");
    row.answer = fields::text(json, "answer");
    return row;
}

Json Introduce::toJson() const
{
    Json json = Json::object();
    json["question"] = fields::toJson(question);
    json["answer"] = fields::toJson(answer);
    return json;
}

} // namespace plivet::prestige
