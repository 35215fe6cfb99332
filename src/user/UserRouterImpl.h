/*
 * Gives the user router a concrete class that adds nothing to its base.
 */
#pragma once

#include "router/FeatureRouters.h"

namespace plivet {

class UserRouterImpl : public UserRouter
{
};

} // namespace plivet
