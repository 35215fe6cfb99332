#pragma once

#include "plugin/ScanImageItem.h"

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

    [[nodiscard]] static const MethodChannel &channel();
    // Events: a map from directory name to a list whose element i is null or {"path": text}
    // for picture i of that directory in the scan result.
    [[nodiscard]] static const EventChannel &eventChannel();

    // `onReading`: see ScanImagePlugn::scanImages.
    static QCoro::Task<ScanImageMap> phoneImages(std::function<void()> onReading = {});
    static QCoro::Task<std::optional<QString>> aiCamera();
    static QCoro::Task<std::optional<QString>> nativeCamera();
};

} // namespace plivet
