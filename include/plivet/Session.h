#pragma once

#include <plivet/Export.h>

namespace plivet {

// since 1.2
// The user signs out: the module forgets what it keeps of that user across pages, the login
// in its shared HTTP settings (the Cookie and the extra headers pages put there) and its disk
// cache of network pictures (avatars, badges). Pages that are open keep working with the
// address and Cookie they were opened with; pages opened afterwards carry only what the host
// hands them. Call it on the module's thread; from another thread it does nothing and says so
// on the console.
PLIVET_EXPORT void signOut();

} // namespace plivet
