import QtQuick
import Plivet

// The word of a top-bar control ("取消", "下一步"); the control around it is what a screen
// reader announces.
PlainText {
    font.pixelSize: Math.round(16 * Theme.textScale)
    Accessible.ignored: true
}
