/*
 * Builds a new AlbumPage owned by the caller; the three optional values are passed on as they
 * come, absent ones included.
 */
#include "album/AlbumRouterImpl.h"

#include "album/page/AlbumPage.h"

namespace plivet {

std::unique_ptr<Page> AlbumRouterImpl::getAlbumPage(std::optional<bool> needCamera, std::optional<qint64> maxCount,
                                                    std::optional<QStringList> selectedPath) const
{
    return std::make_unique<AlbumPage>(needCamera, maxCount, std::move(selectedPath));
}

} // namespace plivet
