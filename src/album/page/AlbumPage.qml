import QtQuick
import Plivet

// The photo picker: the top bar, and below it the picture grid with the directory pop-up
// above it.
Rectangle {
    id: root

    required property AlbumPage page
    readonly property AlbumState albumState: page.state
    // The directory the top bar shows; the container offers it to the host as the page's title.
    readonly property string title: albumState.title.hasValue ? albumState.title.value : "全部相片"

    color: "white"
    Accessible.role: Accessible.Pane
    Accessible.name: title

    AlbumTopBar {
        id: topBar
        albumState: root.albumState
        titleText: root.title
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
