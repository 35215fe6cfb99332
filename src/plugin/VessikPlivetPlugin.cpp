/*
 * Gives callers the scan, camera and settings requests without their having to hold a channel.
 * Each request method forwards to ScanImagePlugn with the shared method channel and returns the
 * task it gets back. The three channels are built when first asked for and are then shared by all
 * callers for the rest of the program.
 */
#include "plugin/VessikPlivetPlugin.h"

#include "plugin/ScanImagePlugn.h"

namespace plivet {

const MethodChannel &VessikPlivetPlugin::channel()
{
    // A function-local static is initialized once, even when several threads make the first call
    // together, so the returned reference stays valid until the program shuts down.
    static const MethodChannel constant(QString::fromLatin1(kChannelName));
    return constant;
}

const EventChannel &VessikPlivetPlugin::eventChannel()
{
    static const EventChannel constant(QString::fromLatin1(kEventChannelName));
    return constant;
}

const EventChannel &VessikPlivetPlugin::accessChannel()
{
    static const EventChannel constant(QString::fromLatin1(kAccessChannelName));
    return constant;
}

QCoro::Task<ScanImageMap> VessikPlivetPlugin::phoneImages(std::function<void()> onReading)
{
    return ScanImagePlugn::scanImages(channel(), std::move(onReading));
}

QCoro::Task<std::optional<QString>> VessikPlivetPlugin::aiCamera()
{
    return ScanImagePlugn::aiCamera(channel());
}

QCoro::Task<std::optional<QString>> VessikPlivetPlugin::nativeCamera()
{
    return ScanImagePlugn::nativeCamera(channel());
}

QCoro::Task<ScanAnswer> VessikPlivetPlugin::phoneImages(const QString &containerId, int pageSize,
                                                       std::function<void()> onReading, ScanKeyLookup lookup)
{
    // ScanImagePlugn takes the container by value, so the task does not depend on the caller's
    // string once this call has returned. The same holds for the other requests that take
    // references.
    return ScanImagePlugn::scanImages(channel(), containerId, pageSize, std::move(onReading), std::move(lookup));
}

QCoro::Task<ScanAnswer> VessikPlivetPlugin::nextPhoneImages(const QString &containerId, const QString &scan, int pageSize,
                                                           ScanKeyLookup lookup)
{
    return ScanImagePlugn::nextScanPage(channel(), containerId, scan, pageSize, std::move(lookup));
}

QCoro::Task<std::optional<QString>> VessikPlivetPlugin::aiCamera(const QString &containerId)
{
    return ScanImagePlugn::aiCamera(channel(), containerId);
}

QCoro::Task<std::optional<QString>> VessikPlivetPlugin::nativeCamera(const QString &containerId)
{
    return ScanImagePlugn::nativeCamera(channel(), containerId);
}

QCoro::Task<void> VessikPlivetPlugin::showImageSelection(const QString &containerId)
{
    return ScanImagePlugn::showImageSelection(channel(), containerId);
}

QCoro::Task<void> VessikPlivetPlugin::openAppSettings(const QString &containerId)
{
    return ScanImagePlugn::openAppSettings(channel(), containerId);
}

} // namespace plivet
