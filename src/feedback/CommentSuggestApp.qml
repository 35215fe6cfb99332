import QtQuick
import Plivet

// The feedback form's own application root: white, with a plain theme of its own (only the
// touch splash is set, white at 10 %); the module's Theme does not reach it.
Rectangle {
    id: app
    objectName: "commentSuggestApp"

    required property CommentSuggest page
    readonly property string title: page.title
    readonly property color splashColor: Qt.rgba(1, 1, 1, 0.1)
    // The plain look's body text; toasts over this page take it.
    readonly property int bodyTextSize: Theme.plainBodyTextSize

    color: "#FFFFFFFF"
    Accessible.role: Accessible.Pane
    Accessible.name: title

    CommentSuggestForm {
        anchors.fill: parent
        page: app.page
        splashColor: app.splashColor
    }
}
