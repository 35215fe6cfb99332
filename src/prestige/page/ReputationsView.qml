import QtQuick
import Plivet

// The reputation page's view: a title bar with a back control, and a body drawn from what
// the view model publishes (loading, the reputation list, or the server's message).
Rectangle {
    id: root
    // Right-to-left locales mirror the screen: bars, rows and the grid's order; pictures keep
    // their own orientation.
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    required property ReputationsPage page
    // What the title bar shows; the container offers it to the host as the page's title.
    readonly property string title: qsTr("我的专家声望")

    color: Theme.surfaceColor
    Accessible.role: Accessible.Pane
    Accessible.name: title

    TitleBar {
        id: titleBar
        objectName: "titleBar"
        width: root.width
        barHeight: 56
        z: 1
        title: root.title
        titleColor: Theme.inkColor
        titleLines: 2
        titleLabel.objectName: "title"
        edgeMargin: 4
        dividerColor: Theme.dividerColor
        back.look: BackArrow {
            width: 30
            height: 30
        }
        onBackTapped: root.page.state.back()
    }

    Item {
        id: body
        objectName: "body"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.insetLeading
        anchors.rightMargin: Theme.insetTrailing
        anchors.bottomMargin: Theme.insetBottom

        // Read straight from the binding: both change on the same signal.
        readonly property string shows: root.page.state.prestige.hasValue ? root.page.state.prestige.value.state : "loading"

        Loader {
            anchors.fill: parent
            sourceComponent: body.shows === "loading" ? loadingItem
                           : body.shows === "list" ? listItem : errorItem
        }

        Component {
            id: loadingItem
            Item {
                BusyArc {
                    objectName: "loadingItem"
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: qsTr("加载中")
                    anchors.centerIn: parent
                    color: Theme.accentColor
                }
            }
        }
        Component {
            id: errorItem
            Item {
                PlainText {
                    objectName: "errorItem"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width - 30)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.bodyTextSize
                    color: Theme.bodyTextColor
                    // qmllint disable unqualified
                    text: root.page.state.prestige.value.message
                    // qmllint enable unqualified
                }
            }
        }
        Component {
            id: listItem
            ReputationList {
                // qmllint disable unqualified
                rows: root.page.state.prestige.value.rows
                // qmllint enable unqualified
            }
        }
    }
}
