#pragma once

#include "prestige/entity/PrestigeData.h"

#include <cstddef>

namespace plivet::prestige {

// The envelope of the reputation answer. `fromJson` is all-or-nothing: a value of the wrong
// JSON kind anywhere inside throws plivet::TypeError and nothing is returned.
struct PrestigeEntity
{
    std::optional<qint64> error; // 0 means success
    std::optional<QString> message;
    // The wire key "extra" must be missing or null, so there is never anything to keep.
    static constexpr std::nullptr_t extra = nullptr;
    std::optional<Data> data;

    [[nodiscard]] static PrestigeEntity fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
    bool operator==(const PrestigeEntity &) const = default;
};

} // namespace plivet::prestige
