#pragma once

namespace plivet {

// Common base of every feature router; the router center stores routers under this type.
class RouterBaser
{
public:
    virtual ~RouterBaser() = default;
};

} // namespace plivet
