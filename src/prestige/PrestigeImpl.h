/*
 * Implements the prestige router interface, so that callers can obtain the reputations page
 * without knowing its concrete type.
 */
#pragma once

#include "router/FeatureRouters.h"

namespace plivet {

class PrestigeImpl : public PrestigeRouter
{
public:
    [[nodiscard]] std::unique_ptr<Page> getReputationsPage(std::optional<QString> cookie,
                                                           std::optional<qint64> userId) const override;
};

} // namespace plivet
