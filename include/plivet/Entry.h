#pragma once

#include <plivet/Export.h>

namespace plivet {

// The module's entry point. Prints its start marker, registers the four routes and asks the
// host's bridge for the start page without waiting. Call it once, on the module's thread (the
// thread of the application object), after the host bridge, the messenger, the platform flag
// and the API address are set and before the event loop runs.
PLIVET_EXPORT void main();

} // namespace plivet
