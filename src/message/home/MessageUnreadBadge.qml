import QtQuick
import Plivet

// The red unread count ("99+" above 99); the row hides it when there is nothing unread.
Rectangle {
    id: badge

    property string text

    implicitHeight: Math.max(18, count.implicitHeight + 2) // grows with the text
    implicitWidth: Math.max(implicitHeight, count.implicitWidth + 10)
    radius: height / 2
    color: "#FFF5483B"
    Accessible.ignored: true // the row's name says how many are unread

    PlainText {
        id: count
        objectName: "unreadText"
        anchors.centerIn: parent
        text: badge.text
        color: "white"
        font.pixelSize: Math.round(11 * Theme.textScale)
        font.weight: Font.Medium
        Accessible.ignored: true
    }
}
