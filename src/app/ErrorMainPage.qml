import QtQuick
import Plivet

// No title bar; the message centred in the default text style.
Item {
    property string message
    property int textSize: 14

    PlainText {
        objectName: "errorMessage"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: parent.textSize
        text: parent.message
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
