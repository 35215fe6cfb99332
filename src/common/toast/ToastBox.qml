import QtQuick
import Plivet

// The toast's look. It fills the overlay (sized from C++) and draws a rounded box at the
// bottom centre: at most 60 % of the width, its bottom edge 15 % of the height above the
// bottom inset, growing upward as the text wraps. Nothing here takes touches.
Item {
    id: root
    // Right-to-left locales mirror the screen: bars, rows and the grid's order; pictures keep
    // their own orientation.
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    required property string text
    // The page whose body text size (its `bodyTextSize`) the text takes, followed while the
    // toast shows; without one, the theme's body size.
    property var sizeSource: null
    property int textSize: sizeSource ? sizeSource.bodyTextSize : Theme.bodyTextSize

    Rectangle {
        id: box
        objectName: "toastBox"

        readonly property real padding: 10

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.height * 0.15 + Theme.insetBottom
        width: Math.min(root.width * 0.6, label.implicitWidth + 2 * padding)
        height: Math.min(root.height * 0.85, label.implicitHeight + 2 * padding)
        color: Theme.toastColor
        radius: 5
        clip: true
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.text

        PlainText {
            id: label
            objectName: "toastText"

            x: box.padding
            y: box.padding
            width: box.width - 2 * box.padding
            text: root.text
            wrapMode: Text.Wrap
            color: Theme.onToastColor
            font.pixelSize: root.textSize
            Accessible.ignored: true // the box says it
        }
    }
}
