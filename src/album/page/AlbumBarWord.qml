import QtQuick

// The word of a top-bar control ("取消", "下一步"); the control around it is what a screen
// reader announces.
Text {
    font.pixelSize: 16
    Accessible.ignored: true
}
