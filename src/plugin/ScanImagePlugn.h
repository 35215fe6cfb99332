#pragma once

#include "plugin/ScanImageItem.h"

#include "channel/MethodChannel.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace plivet {

// The plugin's three requests, each on the method channel handed in. Each completes once,
// with the value or with the failure: MissingPluginException when nobody answers,
// PlatformException for the native side's error, TypeError for a reply of the wrong shape
// (see readScanReply / toCameraPath), FormatException for bytes that cannot be read.
class ScanImagePlugn
{
public:
    // The reply is read off the UI thread. `onReading`, when given, runs on the UI thread as
    // soon as the native side's reply has arrived and its reading begins, so that a caller can
    // hold back what must come after the result (update events that refer to it).
    static QCoro::Task<ScanImageMap> scanImages(MethodChannel channel, std::function<void()> onReading = {});
    static QCoro::Task<std::optional<QString>> aiCamera(MethodChannel channel);
    static QCoro::Task<std::optional<QString>> nativeCamera(MethodChannel channel);
};

namespace PluginMethod {
inline constexpr auto kScanImagePicker = "scan_image_picker";
inline constexpr auto kNativeCamera = "native_camera";
inline constexpr auto kAiCamera = "ai_camera";
} // namespace PluginMethod

} // namespace plivet
