import QtQuick
import Plivet

// A notice of the app: a bell, the notice's title, its time, and its text in up to two lines.
Rectangle {
    id: row

    property string title
    property string content
    property string time

    implicitHeight: Math.max(72, contentText.y + contentText.height + 14)
    color: Theme.surfaceColor

    MessageBellIcon {
        id: icon
        // Anchored, not placed: a mirrored row puts it on the right.
        anchors.left: parent.left
        anchors.leftMargin: 16
        y: 14
    }

    PlainText {
        id: titleText
        objectName: "noticeTitleText"
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: timeText.left
        anchors.rightMargin: 8
        y: 15
        text: row.title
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
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.baseline: titleText.baseline
        text: row.time
        color: Theme.hintColor
        font.pixelSize: Math.round(12 * Theme.textScale)
        Accessible.ignored: true
    }
    PlainText {
        id: contentText
        objectName: "noticeContentText"
        anchors.left: titleText.left
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: titleText.bottom
        anchors.topMargin: 5
        text: row.content
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        maximumLineCount: 2
        lineHeight: 1.15
        color: Theme.bodyTextColor
        font.pixelSize: Math.round(13 * Theme.textScale)
        Accessible.ignored: true
    }
}
