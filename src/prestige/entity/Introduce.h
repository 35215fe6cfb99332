#pragma once

#include "common/json/Json.h"

#include <QString>

#include <optional>

namespace plivet::prestige {

// One introduction row of the reputation payload.
struct Introduce
{
    std::optional<QString> question;
    std::optional<QString> answer;

    [[nodiscard]] static Introduce fromJson(const Json &json);
    [[nodiscard]] Json toJson() const;
    bool operator==(const Introduce &) const = default;
};

} // namespace plivet::prestige
