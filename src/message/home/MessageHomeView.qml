import QtQuick
import Plivet

// The message page: the "消息" title bar, and below it the pull-to-refresh control holding the
// list. The list has no separators and no text of its own when empty; pulling works either way.
Rectangle {
    id: root
    // Right-to-left locales mirror the screen: bars, rows and the grid's order; pictures keep
    // their own orientation.
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true
    objectName: "messageHome"

    required property MessageHomePage page
    readonly property MessageHomePageState homeState: page.state
    // Offered to the host as the container's title.
    readonly property string title: qsTr("消息")

    color: Theme.backgroundColor

    // The list element a screen reader reads: the rows, and the actions "刷新" and "加载更多"
    // that do what the pulls do.
    AccessibleActionsItem {
        id: listArea
        objectName: "messageListArea"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.insetLeading
        anchors.rightMargin: Theme.insetTrailing
        anchors.bottomMargin: Theme.insetBottom
        Accessible.role: Accessible.List
        Accessible.name: qsTr("消息列表")
        accessibleActions: root.homeState.listActions
        onAccessibleActionInvoked: (name) => root.homeState.runListAction(name)

        PullToRefresh {
            id: pull
            objectName: "messagePull"
            anchors.fill: parent
            controller: root.homeState.pullController
            enablePullDown: true
            enablePullUp: true

            ListView {
                objectName: "message-list"
                model: root.homeState.rows
                delegate: MessageRowDelegate {}
            }
        }
    }

    // Says how the last refresh or load went. It has a size: an element without one counts as
    // invisible and is passed over.
    Item {
        objectName: "messageAnnouncement"
        width: 1
        height: 1
        Accessible.role: Accessible.AlertMessage
        Accessible.name: root.homeState.announcement
    }

    // Above the list, so its shadow falls on the rows.
    TitleBar {
        id: titleBar
        anchors.left: parent.left
        anchors.right: parent.right
        z: 1
        color: Theme.primaryColor
        title: root.title
        titleSize: 17
        titleWeight: Font.Medium
        announcedAsTitleBar: true
        shadow: true
    }
}
