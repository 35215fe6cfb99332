/*
 * Starts media-plugin requests and hands each outcome to the album as a one-shot stream. The
 * methods keep no state between calls: they forward their arguments to the plugin and pass the
 * task they get back to oneShot. Paging is therefore up to the caller, who starts with
 * scanPhoneImg and then gives scanPage the scan name from the answer before.
 */
#include "album/repository/AlbumRepository.h"

#include "plugin/VessikPlivetPlugin.h"

namespace plivet {

namespace {

// Gives a request without a result a value, so the stream has something to deliver. The task is
// taken by value and so lives in the coroutine's frame while it is suspended. If the request
// throws, co_await rethrows and true is not delivered.
QCoro::Task<bool> answered(QCoro::Task<void> request)
{
    co_await std::move(request);
    co_return true;
}

} // namespace

AlbumRepository &AlbumRepository::getInstance()
{
    static auto *instance = new AlbumRepository; // lives as long as the process
    return *instance;
}

Stream<ScanAnswer> AlbumRepository::scanPhoneImg(const QString &containerId, int pageSize,
                                                 std::function<void()> onReading, ScanKeyLookup lookup) const
{
    return oneShot(VessikPlivetPlugin::phoneImages(containerId, pageSize, std::move(onReading), std::move(lookup)));
}

Stream<ScanAnswer> AlbumRepository::scanPage(const QString &containerId, const QString &scan, int pageSize,
                                             ScanKeyLookup lookup) const
{
    return oneShot(VessikPlivetPlugin::nextPhoneImages(containerId, scan, pageSize, std::move(lookup)));
}

Stream<std::optional<QString>> AlbumRepository::nativeCamera(const QString &containerId) const
{
    return oneShot(VessikPlivetPlugin::nativeCamera(containerId));
}

Stream<std::optional<QString>> AlbumRepository::aiCamera(const QString &containerId) const
{
    return oneShot(VessikPlivetPlugin::aiCamera(containerId));
}

Stream<bool> AlbumRepository::showImageSelection(const QString &containerId) const
{
    return oneShot(answered(VessikPlivetPlugin::showImageSelection(containerId)));
}

Stream<bool> AlbumRepository::openAppSettings(const QString &containerId) const
{
    return oneShot(answered(VessikPlivetPlugin::openAppSettings(containerId)));
}

} // namespace plivet
