import QtQuick
import Plivet

// No title bar; the message centred in the default text style.
Item {
    property string message
    property int textSize: Theme.plainBodyTextSize

    PlainText {
        objectName: "errorMessage"
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: (Theme.insetLeading - Theme.insetTrailing) / 2
        anchors.verticalCenterOffset: (Theme.insetTop - Theme.insetBottom) / 2
        width: Math.min(implicitWidth, parent.width - 32 - Theme.insetLeft - Theme.insetRight)
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: parent.textSize
        color: Theme.plainTextColor
        text: parent.message
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
