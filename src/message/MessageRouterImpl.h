/*
 * A `MessageRouter` subclass that adds and overrides nothing itself.
 */
#pragma once

#include "router/FeatureRouters.h"

namespace plivet {

class MessageRouterImpl : public MessageRouter
{
};

} // namespace plivet
