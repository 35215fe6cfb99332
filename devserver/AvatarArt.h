#pragma once

#include <QByteArray>

namespace plivet::dev {

// A sender's picture as PNG bytes: a head and shoulders on a background whose colour follows
// `avatarId`. Square; the list crops it round.
[[nodiscard]] QByteArray avatarPng(int avatarId, int size = 96);

} // namespace plivet::dev
