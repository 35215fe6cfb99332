import QtQuick
import Plivet

// A conversation: the sender's round avatar, the sender, one line of the last message, its
// time on the right and, when there are any, the number of unread messages.
Rectangle {
    id: row

    property string sender
    property string content
    property string time
    property url avatar
    property string initial
    property color avatarColor
    property string badge

    implicitHeight: 72
    color: "#FFFFFFFF"

    MessageAvatar {
        id: avatarItem
        x: 16
        y: 14
        source: row.avatar
        initial: row.initial
        discColor: row.avatarColor
        backgroundColor: row.color
    }

    PlainText {
        id: senderText
        objectName: "senderText"
        anchors.left: avatarItem.right
        anchors.leftMargin: 12
        anchors.right: timeText.left
        anchors.rightMargin: 8
        y: 15
        text: row.sender
        elide: Text.ElideRight
        maximumLineCount: 1
        color: "#FF323232"
        font.pixelSize: 15
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    Text {
        id: timeText
        objectName: "timeText"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.baseline: senderText.baseline
        text: row.time
        color: "#FF9E9E9E"
        font.pixelSize: 12
        Accessible.ignored: true
    }
    PlainText {
        id: contentText
        objectName: "contentText"
        anchors.left: senderText.left
        anchors.right: badgeItem.visible ? badgeItem.left : parent.right
        anchors.rightMargin: badgeItem.visible ? 8 : 16
        anchors.top: senderText.bottom
        anchors.topMargin: 5
        text: row.content
        elide: Text.ElideRight
        maximumLineCount: 1
        color: "#FF888888"
        font.pixelSize: 13
        Accessible.ignored: true
    }
    MessageUnreadBadge {
        id: badgeItem
        objectName: "unreadBadge"
        visible: row.badge !== ""
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: contentText.verticalCenter
        text: row.badge
    }
}
