#pragma once

#include <plivet/Export.h>

namespace plivet {

// Why openPage (<plivet/Pages.h>) or openQtPage (<plivet/QtPages.h>) returned nullptr; a
// header of its own, without nlohmann_json, so that hosts of either form can read it.
enum class OpenPageError { // since 1.2
    None,               // it opened a page (also when its saved state was not usable)
    UnknownRoute,       // no route has that exact name
    ContainerStillOpen, // the container id is still open
    WrongThread,        // called off the module's thread; nothing happened
    ViewFailed          // the page's view could not be made (a damaged install)
};

// The reason for the last openPage call made on this thread: None after a success.
[[nodiscard]] PLIVET_EXPORT OpenPageError lastOpenPageError(); // since 1.2

} // namespace plivet
