#include "prestige/service/remote/api/PrestigeApiImpl.h"

#include "common/net/NetUtil.h"
#include "prestige/entity/PrestigeFields.h"

namespace plivet::prestige {

PrestigeApiImpl &PrestigeApiImpl::_sharedInstance()
{
    if (!_instance)
        _instance = new PrestigeApiImpl; // lives as long as the process
    return *_instance;
}

ReputationStream PrestigeApiImpl::getReputations(qint64 userId, std::optional<HttpOptions> options) const
{
    Json query = Json::object();
    query["user_id"] = userId;
    return oneShot(NetUtil::instance().get(u"api/v1/reputations"_qs, std::move(query), std::move(options)))
        .map([](HttpResponse response) { return entityOf(response); });
}

std::optional<PrestigeEntity> PrestigeApiImpl::entityOf(const HttpResponse &response)
{
    if (response.statusCode != 200)
        return std::nullopt;
    // Under a JSON response type the client has already decoded the body.
    QString why;
    const std::optional<Json> decoded = response.json ? response.json : response.decodedBody(&why);
    if (!decoded)
        throw FormatException(why);
    if (!decoded->is_object())
        throw TypeError(u"the reputation answer must be a JSON object, not %1"_qs.arg(fields::kindOf(*decoded)));
    return PrestigeEntity::fromJson(*decoded);
}

} // namespace plivet::prestige
