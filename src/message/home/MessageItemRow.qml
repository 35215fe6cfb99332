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

    // 72 at the screens' own text sizes (the preview line ends 9 above the bottom there); larger
    // text makes the row grow.
    implicitHeight: Math.max(72, contentText.y + contentText.height + 9)
    color: Theme.surfaceColor

    MessageAvatar {
        id: avatarItem
        // Anchored, not placed: a mirrored row puts it on the right.
        anchors.left: parent.left
        anchors.leftMargin: 16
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
        horizontalAlignment: Text.AlignLeft // the row's start, right where it mirrors
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.inkColor
        font.pixelSize: Math.round(15 * Theme.textScale)
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    PlainText {
        id: timeText
        objectName: "timeText"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.baseline: senderText.baseline
        text: row.time
        color: Theme.hintColor
        font.pixelSize: Math.round(12 * Theme.textScale)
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
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.bodyTextColor
        font.pixelSize: Math.round(13 * Theme.textScale)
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
