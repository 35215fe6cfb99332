#pragma once

#include <QtGlobal>

class QQuickWindow;

namespace plivethost {

// Draws a phone's on-screen keyboard over the bottom `height` logical pixels of `window`
// (none at 0), where the module keeps nothing it must show while plivet::keyboardInset()
// says so. A stand-in only: it takes no input.
void showKeyboardStandIn(QQuickWindow *window, qreal height);

} // namespace plivethost
