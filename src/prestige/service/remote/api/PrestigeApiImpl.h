#pragma once

#include "common/async/Stream.h"
#include "common/net/HttpOptions.h"
#include "prestige/entity/PrestigeEntity.h"

#include <optional>

namespace plivet {
struct HttpResponse;
}

namespace plivet::prestige {

// A one-shot stream of the reputation answer: an entity for a 200 answer, an absent value for
// any other status the client lets through, or the failure as the stream's error.
using ReputationStream = Stream<std::optional<PrestigeEntity>>;

// Sends the reputation request through the NetUtil gateway. One shared instance.
class PrestigeApiImpl
{
public:
    // The shared instance, made on the first call.
    static PrestigeApiImpl &instance() { return _sharedInstance(); }

    PrestigeApiImpl(const PrestigeApiImpl &) = delete;
    PrestigeApiImpl &operator=(const PrestigeApiImpl &) = delete;

    // GET api/v1/reputations?user_id=<userId>, `options` laid over the shared settings. The
    // request is on its way when this returns.
    [[nodiscard]] ReputationStream getReputations(qint64 userId, std::optional<HttpOptions> options = std::nullopt) const;

private:
    PrestigeApiImpl() = default;

    // What a response becomes: the entity of a 200 answer (the body must be a JSON object,
    // else FormatException / TypeError), nothing for any other status.
    [[nodiscard]] static std::optional<PrestigeEntity> entityOf(const HttpResponse &response);

    static PrestigeApiImpl &_sharedInstance();
    static inline PrestigeApiImpl *_instance = nullptr;
};

} // namespace plivet::prestige
