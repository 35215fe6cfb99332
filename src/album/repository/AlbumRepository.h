#pragma once

#include "plugin/ScanImageItem.h"

#include "common/async/Stream.h"

#include <functional>
#include <optional>

namespace plivet {

// The album's one access point to the media plugin. Each call starts one request and hands
// its outcome over as a one-shot stream.
class AlbumRepository
{
public:
    static AlbumRepository &getInstance();

    // `onReading` runs on the UI thread when the native side's reply has arrived and is being
    // read (off the UI thread), before the stream delivers the result.
    [[nodiscard]] Stream<ScanImageMap> scanPhoneImg(std::function<void()> onReading = {}) const;
    [[nodiscard]] Stream<std::optional<QString>> nativeCamera() const;
    [[nodiscard]] Stream<std::optional<QString>> aiCamera() const;

private:
    AlbumRepository() = default;
};

} // namespace plivet
