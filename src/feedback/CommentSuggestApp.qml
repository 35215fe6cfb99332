import QtQuick
import Plivet

// The feedback form's own application root, in the toolkit's plain look (only the touch splash
// is set, white at 10 %), with the module's Theme's scheme, text scale and insets.
Rectangle {
    id: app
    // Right-to-left locales mirror the screen: bars, rows and the grid's order; pictures keep
    // their own orientation.
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    objectName: "commentSuggestApp"

    required property CommentSuggest page
    readonly property string title: page.title
    readonly property color splashColor: Theme.splashColor
    // The plain look's body text; toasts over this page take it.
    readonly property int bodyTextSize: Theme.plainBodyTextSize

    color: Theme.surfaceColor
    Accessible.role: Accessible.Pane
    Accessible.name: title

    CommentSuggestForm {
        anchors.fill: parent
        page: app.page
        splashColor: app.splashColor
    }
}
