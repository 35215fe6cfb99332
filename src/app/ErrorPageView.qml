import QtQuick
import Plivet

// The error page's own application root: the page's colour, the toolkit's plain look.
Rectangle {
    id: root
    // Right-to-left locales mirror the screen: bars, rows and the grid's order; pictures keep
    // their own orientation.
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    required property ErrorPage page
    // The application title; the container offers it to the host.
    readonly property string title: page.title
    // The plain look's body text; toasts over this page take it.
    readonly property int bodyTextSize: Theme.plainBodyTextSize
    color: Theme.surfaceColor
    Accessible.role: Accessible.Pane
    Accessible.name: title

    ErrorMainPage {
        anchors.fill: parent
        message: root.page.message
        textSize: root.bodyTextSize
    }
}
