import QtQuick

// The red unread count ("99+" above 99); the row hides it when there is nothing unread.
Rectangle {
    id: badge

    property string text

    implicitHeight: 18
    implicitWidth: Math.max(implicitHeight, count.implicitWidth + 10)
    radius: height / 2
    color: "#FFF5483B"
    Accessible.ignored: true // the row's name says how many are unread

    Text {
        id: count
        objectName: "unreadText"
        anchors.centerIn: parent
        text: badge.text
        color: "white"
        font.pixelSize: 11
        font.weight: Font.Medium
        Accessible.ignored: true
    }
}
