import QtQuick

// No title bar; the message centred in the default text style.
Item {
    property string message

    Text {
        objectName: "errorMessage"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 32)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: 14
        text: parent.message
    }
}
