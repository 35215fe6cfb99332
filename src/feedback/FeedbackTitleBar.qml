import QtQuick
import Plivet

// A white title bar without shadow: the title centred, a back chevron on the leading side.
Rectangle {
    id: bar

    property string title
    property color foreground: "#FF323232"
    property color splashColor: Qt.rgba(1, 1, 1, 0.1)
    signal backTapped()

    implicitHeight: 48
    color: "#FFFFFFFF"

    Item {
        id: back
        objectName: "navBack"
        width: 48
        height: parent.height
        Accessible.role: Accessible.Button
        Accessible.name: "返回"
        Accessible.onPressAction: bar.backTapped()

        Rectangle {
            anchors.centerIn: parent
            width: 36
            height: 36
            radius: 18
            color: bar.splashColor
            visible: backTap.pressed
        }
        TintedIcon {
            objectName: "navBackIcon"
            Accessible.ignored: true
            anchors.centerIn: parent
            width: 24
            height: 24
            source: "qrc:/Plivet/src/feedback/images/nav_back.png"
            color: bar.foreground
        }
        TapHandler {
            id: backTap
            onTapped: bar.backTapped()
        }
    }

    Text {
        objectName: "titleText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * back.width)
        elide: Text.ElideRight
        text: bar.title
        color: bar.foreground
        font.pixelSize: 16
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}
