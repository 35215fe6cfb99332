/*
 * Sends the plugin's requests over a method channel and turns each reply into a typed result. The
 * public methods pick a method name, build the argument map and hand both to one of three shared
 * coroutines: one for camera paths, one for scan answers and one for requests whose reply value is
 * not used. Scan replies stay encoded until a background reader decodes them, while camera replies
 * arrive as values and are converted in place. The class keeps no state between calls, so a caller
 * continues a paged scan by passing back the `scan` text it was given.
 */
#include "plugin/ScanImagePlugn.h"

#include "plugin/BackgroundScanRead.h"
#include "plugin/ScanImageConversion.h"

#include "common/async/Errors.h"

namespace plivet {

namespace {

QCoro::Task<std::optional<QString>> camera(MethodChannel channel, QString method, ChannelValue arguments = {})
{
    ChannelValue reply = co_await channel.invokeMethod(method, std::move(arguments));
    co_return toCameraPath(std::move(reply), method);
}

ChannelValue::Map containerArgument(const QString &containerId)
{
    return {{QString::fromLatin1(PluginArgument::kContainerId), containerId}};
}

// Shared by the first scan request and the later pages. `onReading` runs after the reply has
// arrived and before the background reading starts; if the request itself throws, it is not run at
// all.
QCoro::Task<ScanAnswer> readAnswer(MethodChannel channel, QString method, ChannelValue arguments,
                                   std::function<void()> onReading, ScanKeyLookup lookup)
{
    EncodedValue reply = co_await channel.invokeMethodEncoded(method, std::move(arguments));
    if (onReading)
        onReading();
    co_return co_await readScanAnswerInBackground(std::move(reply), std::move(lookup));
}

QCoro::Task<void> request(MethodChannel channel, QString method, QString containerId)
{
    // The reply value is dropped, but a failure of the call still leaves through this co_await and
    // reaches the caller.
    co_await channel.invokeMethod(method, containerArgument(containerId));
}

} // namespace

QCoro::Task<ScanImageMap> ScanImagePlugn::scanImages(MethodChannel channel, std::function<void()> onReading)
{
    EncodedValue reply = co_await channel.invokeMethodEncoded(QString::fromLatin1(PluginMethod::kScanImagePicker));
    if (onReading)
        onReading();
    ScanAnswer answer = co_await readScanAnswerInBackground(std::move(reply));
    if (answer.paged) // this caller asked for no pages
        throw TypeError(u"Scan reply: the native side answered with a page that nobody asked for"_qs);
    // `images` is a member, not a whole local variable, so without std::move the map would be
    // copied.
    co_return std::move(answer.images);
}

QCoro::Task<ScanAnswer> ScanImagePlugn::scanImages(MethodChannel channel, QString containerId, int pageSize,
                                                   std::function<void()> onReading, ScanKeyLookup lookup)
{
    // For container "c1" and a page size of 50 the arguments become {"containerId": "c1",
    // "pageSize": 50}.
    ChannelValue::Map arguments = containerArgument(containerId);
    arguments.emplace_back(QString::fromLatin1(PluginArgument::kPageSize), ChannelValue(std::int32_t(pageSize)));
    return readAnswer(std::move(channel), QString::fromLatin1(PluginMethod::kScanImagePicker), std::move(arguments),
                      std::move(onReading), std::move(lookup));
}

QCoro::Task<ScanAnswer> ScanImagePlugn::nextScanPage(MethodChannel channel, QString containerId, QString scan, int pageSize,
                                                     ScanKeyLookup lookup)
{
    ChannelValue::Map arguments = containerArgument(containerId);
    arguments.emplace_back(QString::fromLatin1(PluginArgument::kScan), std::move(scan));
    arguments.emplace_back(QString::fromLatin1(PluginArgument::kPageSize), ChannelValue(std::int32_t(pageSize)));
    ScanAnswer answer = co_await readAnswer(std::move(channel), QString::fromLatin1(PluginMethod::kScanImagePage),
                                            std::move(arguments), {}, std::move(lookup));
    // A whole list is a valid answer to the first request but not here, where it would be mistaken
    // for one more page.
    if (!answer.paged)
        throw TypeError(u"Scan page: the native side answered with no page"_qs);
    co_return answer;
}

QCoro::Task<std::optional<QString>> ScanImagePlugn::aiCamera(MethodChannel channel, QString containerId)
{
    // Not a coroutine itself: it passes on the task of `camera`, which holds its own copies of the
    // arguments.
    return camera(std::move(channel), QString::fromLatin1(PluginMethod::kAiCamera), containerArgument(containerId));
}

QCoro::Task<std::optional<QString>> ScanImagePlugn::nativeCamera(MethodChannel channel, QString containerId)
{
    return camera(std::move(channel), QString::fromLatin1(PluginMethod::kNativeCamera), containerArgument(containerId));
}

QCoro::Task<void> ScanImagePlugn::showImageSelection(MethodChannel channel, QString containerId)
{
    return request(std::move(channel), QString::fromLatin1(PluginMethod::kShowImageSelection), std::move(containerId));
}

QCoro::Task<void> ScanImagePlugn::openAppSettings(MethodChannel channel, QString containerId)
{
    return request(std::move(channel), QString::fromLatin1(PluginMethod::kOpenAppSettings), std::move(containerId));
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
