#pragma once

#include "common/json/Json.h"

#include <QString>

#include <optional>

namespace plivet::prestige {

// One expert tag of a reputation category; a `level` of 1 or more means it is attained.
struct ExpertTags
{
    std::optional<qint64> tagId;
    std::optional<QString> tagName;
    std::optional<QString> grayBadge;
    std::optional<QString> lightBadge;
    std::optional<qint64> level;

    [[nodiscard]] static ExpertTags fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
    bool operator==(const ExpertTags &) const = default;
};

} // namespace plivet::prestige
