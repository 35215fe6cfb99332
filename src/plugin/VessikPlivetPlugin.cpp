#include "plugin/VessikPlivetPlugin.h"

#include "plugin/ScanImagePlugn.h"

namespace plivet {

const MethodChannel &VessikPlivetPlugin::channel()
{
    static const MethodChannel constant(QString::fromLatin1(kChannelName));
    return constant;
}

const EventChannel &VessikPlivetPlugin::eventChannel()
{
    static const EventChannel constant(QString::fromLatin1(kEventChannelName));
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

} // namespace plivet
