#pragma once

#include "plugin/ScanImageItem.h"

#include "common/async/Stream.h"

#include <optional>

namespace plivet {

// The album's one access point to the media plugin. Each call starts one request and hands
// its outcome over as a one-shot stream.
class AlbumRepository
{
public:
    static AlbumRepository &getInstance();

    [[nodiscard]] Stream<ScanImageMap> scanPhoneImg() const;
    [[nodiscard]] Stream<std::optional<QString>> nativeCamera() const;
    [[nodiscard]] Stream<std::optional<QString>> aiCamera() const;

private:
    AlbumRepository() = default;
};

} // namespace plivet
