import QtQuick
import Plivet

// The grid area: loading while there is no list, a note for an empty one, else the grid of
// three square columns with 5 between cells.
Item {
    id: mainView

    required property AlbumState albumState
    readonly property AlbumGridModel grid: albumState.grid

    BusyArc {
        objectName: "albumLoading"
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTr("正在读取照片")
        anchors.centerIn: parent
        color: Theme.warmAccentColor
        visible: !mainView.grid.hasList
    }

    Text {
        objectName: "albumEmpty"
        anchors.centerIn: parent
        visible: mainView.grid.hasList && mainView.grid.pictureCount === 0
        text: qsTr("没有发现照片哦")
        font.pixelSize: Math.round(16 * Theme.textScale)
        color: Theme.bodyTextColor
    }

    GridView {
        id: gridView
        objectName: "albumGrid"

        readonly property real spacing: 5
        readonly property real tile: cellWidth - spacing

        visible: mainView.grid.hasList && mainView.grid.pictureCount > 0
        // Each cell carries the spacing on its right and bottom; the last column's share lies
        // just outside the visible width.
        width: parent.width + spacing
        height: parent.height
        cellWidth: width / 3
        cellHeight: cellWidth
        model: mainView.grid
        reuseItems: true
        boundsBehavior: Flickable.StopAtBounds

        delegate: AlbumGridCell {
            // qmllint disable unqualified
            size: gridView.tile
            pictureNumber: mainView.grid.pictureIndex(index) + 1
            pictureCount: mainView.grid.pictureCount
            onTapped: mainView.albumState.tapCell(index)
            onPreviewed: mainView.albumState.previewCell(index)
            // qmllint enable unqualified
        }
    }
}
