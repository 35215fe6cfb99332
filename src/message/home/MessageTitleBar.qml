import QtQuick
import Plivet

// A white title bar with the title centred and a soft shadow below.
Rectangle {
    id: bar

    property string title

    implicitHeight: 48
    color: Theme.primaryColor
    Accessible.role: Accessible.TitleBar
    Accessible.name: bar.title

    Text {
        objectName: "titleText"
        anchors.centerIn: parent
        text: bar.title
        color: "#FF323232"
        font.pixelSize: 17
        font.weight: Font.Medium
        Accessible.ignored: true // the bar reads it
    }

    Rectangle {
        anchors.top: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 4
        Accessible.ignored: true
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.10) }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.0) }
        }
    }
}
