#pragma once

#include <QByteArray>

namespace plivet::dev {

// A badge picture as PNG bytes: a medal on a ribbon whose colour follows `tagId`. The gray
// form is the same medal drained of colour, for tags not attained yet.
[[nodiscard]] QByteArray badgePng(int tagId, bool light, int size = 120);

} // namespace plivet::dev
