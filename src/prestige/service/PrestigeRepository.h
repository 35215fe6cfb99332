#pragma once

#include "prestige/service/local/PresitigeLocal.h"
#include "prestige/service/remote/PrestigeRemote.h"

namespace plivet::prestige {

// What the reputation view model talks to. It asks the remote source only; nothing is cached,
// every call sends a new request.
class PrestigeRepository
{
public:
    static PrestigeRepository &getInstance();

    PrestigeRepository(const PrestigeRepository &) = delete;
    PrestigeRepository &operator=(const PrestigeRepository &) = delete;

    // `options` are laid over the shared settings for this request (the page's own login).
    [[nodiscard]] ReputationStream getReputations(qint64 userId, std::optional<HttpOptions> options = std::nullopt) const;

    [[nodiscard]] PrestigeRemote *remote() const { return _remote; }
    [[nodiscard]] PresitigeLocal *local() const { return _local; }

private:
    PrestigeRepository() = default;
    static inline PrestigeRepository *_userRepository = nullptr;

    PrestigeRemote *_remote = nullptr;
    PresitigeLocal *_local = nullptr;
};

} // namespace plivet::prestige
