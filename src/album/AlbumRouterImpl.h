/*
 * Declares the AlbumRouter implementation, so that code creating album pages through it needs no
 * include of the page itself.
 */
#pragma once

#include "router/FeatureRouters.h"

namespace plivet {

class AlbumRouterImpl : public AlbumRouter
{
public:
    [[nodiscard]] std::unique_ptr<Page> getAlbumPage(std::optional<bool> needCamera, std::optional<qint64> maxCount,
                                                     std::optional<QStringList> selectedPath) const override;
};

} // namespace plivet
