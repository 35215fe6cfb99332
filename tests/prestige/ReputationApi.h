#pragma once

#include "tests/support/ScriptedServer.h"

namespace plivet::test {

// Makes `server` answer as the reputation API: a reply without a body carries the sample
// envelope for the user asked about; /badges/<id>-light.png and -gray.png serve the sample
// badge pictures, cacheable for a day.
void serveReputationApi(ScriptedServer &server);

// Where `server` serves the badge picture of `tagId`.
[[nodiscard]] QString badgeUrl(const ScriptedServer &server, int tagId, bool light);

} // namespace plivet::test
