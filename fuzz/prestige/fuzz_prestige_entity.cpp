// Outside bytes through the reputation answer's decoding path: parse, read the entity, write
// it back. Type errors are the expected refusal; anything else that escapes is a finding, and
// so is an entity that does not read back equal from its own toJson().
#include "common/async/Errors.h"
#include "common/json/Json.h"
#include "prestige/entity/PrestigeEntity.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    using namespace plivet;
    const auto json = parseJson(std::string_view(reinterpret_cast<const char *>(bytes), size));
    if (!json)
        return 0;
    prestige::PrestigeEntity entity;
    try {
        entity = prestige::PrestigeEntity::fromJson(*json);
    } catch (const TypeError &) {
        return 0;
    }
    const Json written = entity.toJson();
    (void)written.dump();
    if (!(prestige::PrestigeEntity::fromJson(written) == entity))
        std::abort();
    return 0;
}
