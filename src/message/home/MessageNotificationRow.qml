import QtQuick
import QtQuick.Shapes

// A notice of the app: a bell in a round badge, the notice's title, its time and its text.
Rectangle {
    id: row

    property string title
    property string content
    property string time

    implicitHeight: 72
    color: "#FFFFFFFF"

    Rectangle {
        id: icon
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: 22
        color: "#FFFF9D4D"

        Shape {
            anchors.centerIn: parent
            width: 24
            height: 24
            ShapePath {
                fillColor: "white"
                strokeColor: "transparent"
                PathSvg {
                    path: "M12 3.5 C8.9 3.5 7 5.9 7 8.8 L7 13 L5.2 15.8 C4.9 16.3 5.2 17 5.8 17 L18.2 17 "
                          + "C18.8 17 19.1 16.3 18.8 15.8 L17 13 L17 8.8 C17 5.9 15.1 3.5 12 3.5 Z "
                          + "M9.8 18.2 L14.2 18.2 C14 19.4 13.1 20.3 12 20.3 C10.9 20.3 10 19.4 9.8 18.2 Z"
                }
            }
        }
    }

    Text {
        id: titleText
        anchors.left: icon.right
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
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.top: titleText.bottom
        anchors.topMargin: 5
        text: row.content
        elide: Text.ElideRight
        maximumLineCount: 1
        color: "#FF888888"
        font.pixelSize: 13
    }
}
