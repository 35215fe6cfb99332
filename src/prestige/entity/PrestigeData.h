#pragma once

#include "prestige/entity/Introduce.h"
#include "prestige/entity/Reputations.h"

#include <QList>

namespace plivet::prestige {

// The reputation payload: introduction rows and the categories, both possibly absent.
struct Data
{
    std::optional<QList<Introduce>> introduce;
    std::optional<QList<Reputations>> reputations;

    [[nodiscard]] static Data fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
    bool operator==(const Data &) const = default;
};

} // namespace plivet::prestige
