#pragma once

#include <memory>

namespace plivet {

// The common base of the entries of a list screen. A screen tells the kinds apart when it
// makes a row for an entry, and shows its fallback row for a kind it does not know.
class ListItem
{
public:
    virtual ~ListItem() = default;
};

using ListItemPtr = std::shared_ptr<ListItem>;

} // namespace plivet
