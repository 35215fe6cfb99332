import QtQuick
import Plivet

// The photo picker: the top bar, and below it the picture grid with the directory pop-up
// above it.
Rectangle {
    id: root

    required property AlbumPage page
    readonly property AlbumState albumState: page.state

    color: "white"

    AlbumTopBar {
        id: topBar
        albumState: root.albumState
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    Item {
        id: body
        objectName: "albumBody"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        clip: true

        AlbumMainView {
            anchors.fill: parent
            albumState: root.albumState
        }

        AlbumPopWindow {
            anchors.fill: parent
            albumState: root.albumState
        }
    }
}
