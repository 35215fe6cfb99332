import QtQuick
import Plivet

// A notice of the app: a bell, the notice's title, its time, and its text in up to two lines.
Rectangle {
    id: row

    property string title
    property string content
    property string time

    implicitHeight: Math.max(72, contentText.y + contentText.height + 14)
    color: "#FFFFFFFF"

    MessageBellIcon {
        id: icon
        x: 16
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
        elide: Text.ElideRight
        maximumLineCount: 1
        color: "#FF323232"
        font.pixelSize: 15
        font.weight: Font.Medium
        Accessible.ignored: true
    }
    Text {
        id: timeText
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.baseline: titleText.baseline
        text: row.time
        color: "#FF9E9E9E"
        font.pixelSize: 12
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
        elide: Text.ElideRight
        maximumLineCount: 2
        lineHeight: 1.15
        color: "#FF888888"
        font.pixelSize: 13
        Accessible.ignored: true
    }
}
