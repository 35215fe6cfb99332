import QtQuick

// One row of the message list, drawn after the entry's kind; an entry of any other kind shows
// the plain text "类型错误".
Item {
    id: row

    required property int index
    required property string kind
    required property string title
    required property string text
    required property string time
    required property string initial
    required property color avatarColor
    required property int unread

    width: ListView.view ? ListView.view.width : implicitWidth
    height: loader.item ? loader.item.implicitHeight : 0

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
            title: row.title
            preview: row.text
            time: row.time
            initial: row.initial
            avatarColor: row.avatarColor
            unread: row.unread
        }
    }
    Component {
        id: notificationRow
        MessageNotificationRow {
            title: row.title
            content: row.text
            time: row.time
        }
    }
    Component {
        id: unknownRow
        Text { text: "类型错误" }
    }
}
