#pragma once

#include "prestige/service/remote/api/PrestigeApiImpl.h"

namespace plivet::prestige {

// The remote source of the reputation: hands the API's stream on unchanged.
class PrestigeRemote
{
public:
    static PrestigeRemote &getInstance();

    PrestigeRemote(const PrestigeRemote &) = delete;
    PrestigeRemote &operator=(const PrestigeRemote &) = delete;

    [[nodiscard]] ReputationStream getReputations(qint64 userId, std::optional<HttpOptions> options = std::nullopt) const;

private:
    PrestigeRemote() = default;
    static inline PrestigeRemote *_userRemote = nullptr;
};

} // namespace plivet::prestige
