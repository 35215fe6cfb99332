import QtQuick
import Plivet

// One row of the message list, drawn after the entry's kind; an entry of any other kind shows
// the plain text "类型错误". Screen readers read the row as one list item with its name.
Item {
    id: row

    required property int index
    required property string kind
    required property string title
    required property string text
    required property string time
    required property string avatar
    required property string initial
    required property color avatarColor
    required property string badge
    required property string accessibleName

    objectName: "messageRow"
    width: ListView.view ? ListView.view.width : implicitWidth
    height: loader.item ? (loader.item as Item).implicitHeight : 0

    Accessible.role: Accessible.ListItem
    Accessible.name: row.accessibleName

    Loader {
        id: loader
        width: row.width
        sourceComponent: row.kind === "message" ? messageRow
                       : row.kind === "notification" ? notificationRow
                       : unknownRow
    }

    Component {
        id: messageRow
        MessageItemRow {
            // qmllint disable unqualified
            sender: row.title
            content: row.text
            time: row.time
            avatar: row.avatar
            initial: row.initial
            avatarColor: row.avatarColor
            badge: row.badge
            // qmllint enable unqualified
        }
    }
    Component {
        id: notificationRow
        MessageNotificationRow {
            // qmllint disable unqualified
            title: row.title
            content: row.text
            time: row.time
            // qmllint enable unqualified
        }
    }
    Component {
        id: unknownRow
        PlainText {
            // qmllint disable unqualified
            text: row.title
            // qmllint enable unqualified
            color: Theme.plainTextColor
            Accessible.ignored: true
        }
    }
}
