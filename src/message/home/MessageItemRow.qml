import QtQuick

// A conversation: the sender's initial in a round avatar, the sender, the start of the last
// message, its time and, when there are any, the number of unread messages.
Rectangle {
    id: row

    property string title
    property string preview
    property string time
    property string initial
    property color avatarColor: "#5B8FF9"
    property int unread: 0

    implicitHeight: 72
    color: "#FFFFFFFF"

    Rectangle {
        id: avatar
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: 22
        color: row.avatarColor

        Text {
            anchors.centerIn: parent
            text: row.initial
            color: "white"
            font.pixelSize: 18
            font.weight: Font.Medium
        }
    }

    Text {
        id: titleText
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.right: timeText.left
        anchors.rightMargin: 8
        y: 15
        text: row.title
        elide: Text.ElideRight
        color: "#FF323232"
        font.pixelSize: 15
        font.weight: Font.Medium
    }
    Text {
        id: timeText
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.baseline: titleText.baseline
        text: row.time
        color: "#FF9E9E9E"
        font.pixelSize: 12
    }
    Text {
        anchors.left: titleText.left
        anchors.right: badge.visible ? badge.left : parent.right
        anchors.rightMargin: badge.visible ? 8 : 16
        anchors.top: titleText.bottom
        anchors.topMargin: 5
        text: row.preview
        elide: Text.ElideRight
        maximumLineCount: 1
        color: "#FF888888"
        font.pixelSize: 13
    }
    Rectangle {
        id: badge
        visible: row.unread > 0
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 41
        height: 18
        width: Math.max(height, count.implicitWidth + 10)
        radius: height / 2
        color: "#FFF5483B"

        Text {
            id: count
            anchors.centerIn: parent
            text: row.unread > 99 ? "99+" : row.unread
            color: "white"
            font.pixelSize: 11
        }
    }
}
