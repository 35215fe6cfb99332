import QtQuick
import Plivet

// The standard load-more footer: the controller's footer text, with a spinner while loading.
Item {
    id: footer
    required property RefreshController controller

    // Screen readers read the footer's state as one line of text.
    Accessible.role: Accessible.StaticText
    Accessible.name: controller.footerText
    Accessible.ignored: !visible

    Row {
        anchors.centerIn: parent
        spacing: 8
        BusyArc {
            Accessible.ignored: true
            anchors.verticalCenter: parent.verticalCenter
            radius: 7
            lineWidth: 2.5
            turnDuration: 900
            color: Theme.pullTextColor
            visible: footer.controller.footerState === RefreshController.FooterState.Loading
        }
        PlainText {
            objectName: "pullFooterText"
            Accessible.ignored: true // the footer itself reads it
            anchors.verticalCenter: parent.verticalCenter
            text: footer.controller.footerText
            color: Theme.pullTextColor
            font.pixelSize: Math.round(13 * Theme.textScale)
        }
    }
}
