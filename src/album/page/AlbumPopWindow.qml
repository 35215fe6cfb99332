import QtQuick
import Plivet

// The directory pop-up: a dim layer over the body that swallows every tap, and at the top a
// panel with the directory rows.
Item {
    id: popWindow

    required property AlbumState albumState
    readonly property AlbumDirModel dirs: albumState.dirs

    objectName: "albumPopWindow"
    visible: dirs.open

    Rectangle {
        objectName: "albumDim"
        anchors.fill: parent
        color: Theme.dimColor
        Accessible.ignored: true // a shade that takes taps and does nothing with them

        MouseArea {
            anchors.fill: parent
            preventStealing: true
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        objectName: "albumDirPanel"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 280
        color: Theme.surfaceColor
        Accessible.role: Accessible.List
        Accessible.name: qsTr("相册列表")

        ListView {
            id: dirList
            objectName: "albumDirList"
            anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 3; bottomMargin: 3 }
            clip: true
            model: popWindow.dirs
            boundsBehavior: Flickable.StopAtBounds
            delegate: AlbumDirRow {
                // qmllint disable unqualified
                width: dirList.width
                last: index === dirList.count - 1
                onTapped: popWindow.albumState.selectDir(index)
                // qmllint enable unqualified
            }
        }
    }
}
