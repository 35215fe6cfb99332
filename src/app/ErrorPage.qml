import QtQuick
import Plivet

// The error page's own application root: white, the toolkit's plain look.
Rectangle {
    id: root
    required property ErrorPage page
    color: "#FFFFFFFF"

    ErrorMainPage {
        anchors.fill: parent
        message: root.page.message
    }
}
