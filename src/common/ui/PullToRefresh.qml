import QtQuick
import Plivet

// A list with pull-down refresh and pull-up load-more. The page gives it a RefreshController
// and its list (a ListView or any Flickable) as the child:
//
//     PullToRefresh {
//         controller: page.pullController
//         ListView { model: page.rows; delegate: ... }
//     }
//
// The control forwards the list's drag to the controller and draws the controller's states;
// it works on an empty list too (the list always drags vertically and overshoots its bounds).
Item {
    id: root

    required property RefreshController controller
    property bool enablePullDown: true
    property bool enablePullUp: true
    default property Flickable content

    // The room the header (footer) keeps open while refreshing (loading, or "no more").
    property real headerHeight: 64
    property real footerHeight: 48

    clip: true

    Binding {
        target: root.controller
        property: "pullDownEnabled"
        value: root.enablePullDown
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: root.controller
        property: "pullUpEnabled"
        value: root.enablePullUp
        restoreMode: Binding.RestoreNone
    }

    Item {
        id: viewport
        anchors.fill: parent
    }

    QtObject {
        id: d
        property Flickable attached: null
        property real baseTopMargin: 0
        property real baseBottomMargin: 0
        readonly property var window: root.Window.window

        // How far the list's top edge sits below the control's top edge.
        readonly property real headerGap: root.content
            ? Math.max(0, root.content.originY - root.content.contentY - baseTopMargin) : 0
        // Where the footer starts: after the last row, but never above the bottom edge less
        // the pull-up and the held footer room (short and empty lists).
        readonly property real footerTop: root.content && root.controller
            ? Math.max(root.content.originY + root.content.contentHeight + baseBottomMargin - root.content.contentY,
                       root.height - Math.max(0, root.content.verticalOvershoot)
                           - (root.controller.footerHeld ? root.footerHeight : 0))
            : root.height

        onWindowChanged: if (window && root.controller) root.controller.watchFirstFrame(window)

        function attach() {
            const c = root.content
            if (!c || c === attached)
                return
            attached = c
            c.parent = viewport
            c.anchors.fill = viewport
            c.flickableDirection = Flickable.VerticalFlick
            c.boundsBehavior = Flickable.DragAndOvershootBounds
            c.boundsMovement = Flickable.FollowBoundsBehavior
            baseTopMargin = c.topMargin
            baseBottomMargin = c.bottomMargin
            applyHolds()
        }

        function forwardOverscroll() {
            if (!root.controller)
                return
            const o = root.content.verticalOvershoot
            root.controller.setOverscroll(Math.max(0, -o), Math.max(0, o))
        }

        // Opens (or closes) the room of the header and footer as the controller says, then lets
        // the list settle into its new bounds. A refresh started without a pull, with the list
        // resting at its top, slides the header into view.
        function applyHolds() {
            const c = attached
            if (!c || !root.controller)
                return
            const top = baseTopMargin + (root.controller.headerHeld ? root.headerHeight : 0)
            const bottom = baseBottomMargin + (root.controller.footerHeld ? root.footerHeight : 0)
            const restingAtTop = Math.abs(c.contentY - (c.originY - c.topMargin)) < 1
            const opening = top > c.topMargin
            reveal.stop()
            c.topMargin = top
            c.bottomMargin = bottom
            if (c.dragging)
                return
            if (opening && restingAtTop) {
                reveal.to = c.originY - top
                reveal.restart()
            } else {
                c.returnToBounds()
            }
        }
    }

    NumberAnimation {
        id: reveal
        target: root.content
        property: "contentY"
        duration: 200
        easing.type: Easing.OutCubic
    }

    Connections {
        target: root.content
        function onDraggingChanged() {
            if (!root.controller)
                return
            if (root.content.dragging) {
                reveal.stop()
                root.controller.dragStarted()
                d.forwardOverscroll()
            } else {
                root.controller.dragReleased()
            }
        }
        function onVerticalOvershootChanged() { d.forwardOverscroll() }
    }

    Connections {
        target: root.controller
        function onHeaderStateChanged() { d.applyHolds() }
        function onFooterStateChanged() { d.applyHolds() }
    }

    onContentChanged: d.attach()
    Component.onCompleted: {
        d.attach()
        if (d.window && controller)
            controller.watchFirstFrame(d.window)
    }

    WaterDropHeader {
        objectName: "pullHeader"
        controller: root.controller
        anchors.left: parent.left
        anchors.right: parent.right
        y: 0
        height: d.headerGap
        visible: height > 0
        z: 1
    }

    LoadMoreFooter {
        objectName: "pullFooter"
        controller: root.controller
        anchors.left: parent.left
        anchors.right: parent.right
        y: d.footerTop
        height: root.footerHeight
        visible: (root.enablePullUp || (root.controller && root.controller.footerHeld)) && y < root.height
        z: 1
    }
}
