#include "album/repository/AlbumRepository.h"

#include "plugin/VessikPlivetPlugin.h"

namespace plivet {

AlbumRepository &AlbumRepository::getInstance()
{
    static auto *instance = new AlbumRepository; // lives as long as the process
    return *instance;
}

Stream<ScanImageMap> AlbumRepository::scanPhoneImg(std::function<void()> onReading) const
{
    return oneShot(VessikPlivetPlugin::phoneImages(std::move(onReading)));
}

Stream<std::optional<QString>> AlbumRepository::nativeCamera() const
{
    return oneShot(VessikPlivetPlugin::nativeCamera());
}

Stream<std::optional<QString>> AlbumRepository::aiCamera() const
{
    return oneShot(VessikPlivetPlugin::aiCamera());
}

} // namespace plivet
