#pragma once

#include "plugin/ScanImageItem.h"
#include "plugin/ScanPageReading.h"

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

    // The same requests as a page sends them: the argument is a map naming the page's container
    // ("containerId"). The scan also offers to take the answer in pages ("pageSize": how many
    // pictures the first page should hold); the answer is the whole list or the first page.
    // With `lookup`, the answer names which of its keys the pictures have (see ScanKeyLookup).
    static QCoro::Task<ScanAnswer> scanImages(MethodChannel channel, QString containerId, int pageSize,
                                              std::function<void()> onReading = {}, ScanKeyLookup lookup = {});
    // The page after the one that named `scan`, of about `pageSize` pictures.
    static QCoro::Task<ScanAnswer> nextScanPage(MethodChannel channel, QString containerId, QString scan, int pageSize,
                                                ScanKeyLookup lookup = {});
    static QCoro::Task<std::optional<QString>> aiCamera(MethodChannel channel, QString containerId);
    static QCoro::Task<std::optional<QString>> nativeCamera(MethodChannel channel, QString containerId);
    // Asks the host to show the system's choice of pictures the app may see (limited access)
    // or the app's settings (refused access); completes when the host answers.
    static QCoro::Task<void> showImageSelection(MethodChannel channel, QString containerId);
    static QCoro::Task<void> openAppSettings(MethodChannel channel, QString containerId);
};

namespace PluginMethod {
inline constexpr auto kScanImagePicker = "scan_image_picker";
inline constexpr auto kNativeCamera = "native_camera";
inline constexpr auto kAiCamera = "ai_camera";
inline constexpr auto kScanImagePage = "scan_image_page";
inline constexpr auto kShowImageSelection = "show_image_selection";
inline constexpr auto kOpenAppSettings = "open_app_settings";
} // namespace PluginMethod

// The keys of the requests' argument maps, and the error code of a refused access.
namespace PluginArgument {
inline constexpr auto kContainerId = "containerId";
inline constexpr auto kPageSize = "pageSize";
inline constexpr auto kScan = "scan";
inline constexpr auto kPermissionDenied = "permission_denied";
} // namespace PluginMethod

} // namespace plivet
