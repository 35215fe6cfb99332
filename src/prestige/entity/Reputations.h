#pragma once

#include "prestige/entity/ExpertTags.h"

#include <QList>

namespace plivet::prestige {

// One reputation category with its expert tags in display order. A missing "expert_tags"
// leaves `expertTags` absent, which is not the same as an empty list.
struct Reputations
{
    std::optional<QString> category;
    std::optional<QList<ExpertTags>> expertTags;

    [[nodiscard]] static Reputations fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
    bool operator==(const Reputations &) const = default;
};

} // namespace plivet::prestige
