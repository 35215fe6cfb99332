#include "prestige/service/PrestigeRepository.h"

namespace plivet::prestige {

PrestigeRepository &PrestigeRepository::getInstance()
{
    if (!_userRepository) {
        _userRepository = new PrestigeRepository; // lives as long as the process
        _userRepository->_remote = &PrestigeRemote::getInstance();
        _userRepository->_local = &PresitigeLocal::getInstance();
    }
    return *_userRepository;
}

ReputationStream PrestigeRepository::getReputations(qint64 userId, std::optional<HttpOptions> options) const
{
    return _remote->getReputations(userId, std::move(options)).map([](std::optional<PrestigeEntity> entity) { return entity; });
}

} // namespace plivet::prestige
