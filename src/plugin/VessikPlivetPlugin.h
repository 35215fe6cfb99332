#pragma once

#include "plugin/ScanImageItem.h"
#include "plugin/ScanPageReading.h"

#include "channel/EventChannel.h"
#include "channel/MethodChannel.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace plivet {

// The plugin as the album uses it: static pass-throughs to ScanImagePlugn on the one
// constant method channel, which talks on the default messenger.
class VessikPlivetPlugin
{
public:
    static constexpr auto kChannelName = "vessik_plivet_plugin";
    static constexpr auto kEventChannelName = "vessik_plivet_plugin_event";
    static constexpr auto kAccessChannelName = "vessik_plivet_plugin_access";

    [[nodiscard]] static const MethodChannel &channel();
    // Events: a map from directory name to a list whose element i is null or {"path": text}
    // for picture i of that directory in the scan result.
    [[nodiscard]] static const EventChannel &eventChannel();
    // Access events: "full", "limited" or "denied", the state when the stream starts and each
    // change after it. Listening sends {"containerId": text}.
    [[nodiscard]] static const EventChannel &accessChannel();

    // `onReading`: see ScanImagePlugn::scanImages.
    static QCoro::Task<ScanImageMap> phoneImages(std::function<void()> onReading = {});
    static QCoro::Task<std::optional<QString>> aiCamera();
    static QCoro::Task<std::optional<QString>> nativeCamera();

    // The requests of a page, naming its container (see ScanImagePlugn).
    static QCoro::Task<ScanAnswer> phoneImages(const QString &containerId, int pageSize, std::function<void()> onReading,
                                               ScanKeyLookup lookup = {});
    static QCoro::Task<ScanAnswer> nextPhoneImages(const QString &containerId, const QString &scan, int pageSize,
                                                   ScanKeyLookup lookup = {});
    static QCoro::Task<std::optional<QString>> aiCamera(const QString &containerId);
    static QCoro::Task<std::optional<QString>> nativeCamera(const QString &containerId);
    static QCoro::Task<void> showImageSelection(const QString &containerId);
    static QCoro::Task<void> openAppSettings(const QString &containerId);
};

} // namespace plivet
