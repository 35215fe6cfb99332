import QtQuick
import Plivet

// The standard load-more footer: the controller's footer text, with a spinner while loading.
Item {
    id: footer
    required property RefreshController controller

    Row {
        anchors.centerIn: parent
        spacing: 8
        RefreshSpinner {
            anchors.verticalCenter: parent.verticalCenter
            radius: 7
            color: "#999999"
            visible: footer.controller.footerState === RefreshController.FooterState.Loading
        }
        Text {
            objectName: "pullFooterText"
            anchors.verticalCenter: parent.verticalCenter
            text: footer.controller.footerText
            color: "#999999"
            font.pixelSize: 13
        }
    }
}
