#include "AlbumRepository.h"

#include "plugin/VessikPlivetPlugin.h"

namespace plivet {

AlbumRepository &AlbumRepository::getInstance()
{
    static auto *instance = new AlbumRepository; // lives as long as the process
    return *instance;
}

Stream<ScanImageMap> AlbumRepository::scanPhoneImg() const
{
    return oneShot(VessikPlivetPlugin::phoneImages());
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
