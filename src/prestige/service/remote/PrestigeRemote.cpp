#include "prestige/service/remote/PrestigeRemote.h"

namespace plivet::prestige {

PrestigeRemote &PrestigeRemote::getInstance()
{
    if (!_userRemote)
        _userRemote = new PrestigeRemote; // lives as long as the process
    return *_userRemote;
}

ReputationStream PrestigeRemote::getReputations(qint64 userId, std::optional<HttpOptions> options) const
{
    return PrestigeApiImpl::instance().getReputations(userId, std::move(options));
}

} // namespace plivet::prestige
