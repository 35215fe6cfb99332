#pragma once

#include "router/FeatureRouters.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace plivet {

// The registry of feature routers by module key, in insertion order. One per process, made
// on first use.
class RouterCenterImpl
{
public:
    using RouterMap = std::vector<std::pair<QString, std::unique_ptr<RouterBaser>>>;

    // The shared registry (what the public constructor gives in the module's design).
    static RouterCenterImpl &instance() { return _sharedInstance(); }

    [[nodiscard]] const RouterMap &map() const { return m_map; }
    [[nodiscard]] AlbumRouter *findAlbumRouter() const;
    [[nodiscard]] PrestigeRouter *findPrestigeRouter() const;

private:
    RouterCenterImpl();
    static RouterCenterImpl &_sharedInstance();
    void init();
    [[nodiscard]] RouterBaser *find(const QString &key) const;
    template<class R>
    void putIfAbsent(const QString &key);

    RouterMap m_map;
};

} // namespace plivet
