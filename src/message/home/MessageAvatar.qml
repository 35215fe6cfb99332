import QtQuick
import Plivet

// A sender's round avatar: the picture from the network (through the module's disk cache), or
// the sender's first character on a coloured disc while there is no picture or it fails.
// The corners of the square picture are covered with the row's background colour.
Item {
    id: avatar

    property url source
    property string initial
    property color discColor: "#5B8FF9"
    property color backgroundColor: Theme.surfaceColor

    implicitWidth: 44
    implicitHeight: 44
    Accessible.ignored: true // the row's name says who wrote

    Rectangle {
        objectName: "avatarDisc"
        anchors.fill: parent
        radius: width / 2
        color: avatar.discColor
        visible: picture.status !== Image.Ready
        Accessible.ignored: true

        PlainText {
            anchors.centerIn: parent
            text: avatar.initial
            color: "white"
            font.pixelSize: Math.round(18 * Theme.textScale)
            font.weight: Font.Medium
            Accessible.ignored: true
        }
    }

    Image {
        id: picture
        objectName: "avatarImage"
        anchors.fill: parent
        source: avatar.source
        visible: status === Image.Ready
        // qmllint disable type
        sourceSize: Qt.size(88, 88) // sharp on 2x screens
        // qmllint enable type
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        smooth: true
        Accessible.ignored: true
    }

    VectorIcon {
        anchors.fill: parent
        visible: picture.visible
        Accessible.ignored: true
        IconPath {
            fillColor: avatar.backgroundColor
            fillRule: Qt.OddEvenFill
            d: "M 0 0 L 44 0 L 44 44 L 0 44 Z M 22 0 A 22 22 0 1 0 22 44 A 22 22 0 1 0 22 0 Z"
        }
    }
}
