#pragma once

#include "plugin/ScanImageItem.h"
#include "plugin/ScanPageReading.h"

#include "common/async/Stream.h"

#include <functional>
#include <optional>

namespace plivet {

// The album's one access point to the media plugin. Each call starts one request, naming the
// page's container, and hands its outcome over as a one-shot stream.
class AlbumRepository
{
public:
    static AlbumRepository &getInstance();

    // The whole list or the first of its pages, about `pageSize` pictures. `onReading` runs on
    // the UI thread when the native side's reply has arrived and is being read (off the UI
    // thread), before the stream delivers the result.
    // With `lookup`, each answer names which of its keys the pictures have.
    [[nodiscard]] Stream<ScanAnswer> scanPhoneImg(const QString &containerId, int pageSize,
                                                  std::function<void()> onReading = {}, ScanKeyLookup lookup = {}) const;
    // The page after the one that named `scan`.
    [[nodiscard]] Stream<ScanAnswer> scanPage(const QString &containerId, const QString &scan, int pageSize,
                                              ScanKeyLookup lookup = {}) const;
    [[nodiscard]] Stream<std::optional<QString>> nativeCamera(const QString &containerId = {}) const;
    [[nodiscard]] Stream<std::optional<QString>> aiCamera(const QString &containerId = {}) const;
    // Each delivers true once the host has answered.
    [[nodiscard]] Stream<bool> showImageSelection(const QString &containerId) const;
    [[nodiscard]] Stream<bool> openAppSettings(const QString &containerId) const;

private:
    AlbumRepository() = default;
};

} // namespace plivet
