#include "plugin/ScanImagePlugn.h"

#include "plugin/BackgroundScanRead.h"
#include "plugin/ScanImageConversion.h"

namespace plivet {

namespace {

QCoro::Task<std::optional<QString>> camera(MethodChannel channel, QString method)
{
    ChannelValue reply = co_await channel.invokeMethod(method);
    co_return toCameraPath(std::move(reply), method);
}

} // namespace

QCoro::Task<ScanImageMap> ScanImagePlugn::scanImages(MethodChannel channel, std::function<void()> onReading)
{
    EncodedValue reply = co_await channel.invokeMethodEncoded(QString::fromLatin1(PluginMethod::kScanImagePicker));
    if (onReading)
        onReading();
    co_return co_await readScanReplyInBackground(std::move(reply));
}

QCoro::Task<std::optional<QString>> ScanImagePlugn::aiCamera(MethodChannel channel)
{
    return camera(std::move(channel), QString::fromLatin1(PluginMethod::kAiCamera));
}

QCoro::Task<std::optional<QString>> ScanImagePlugn::nativeCamera(MethodChannel channel)
{
    return camera(std::move(channel), QString::fromLatin1(PluginMethod::kNativeCamera));
}

} // namespace plivet
