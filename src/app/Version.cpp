#include <plivet/Version.h>

namespace plivet {

// The version this library was built as, whatever headers the host compiled against.
const char *version() noexcept
{
    return PLIVET_VERSION_STRING;
}

} // namespace plivet
