import QtQuick
import Plivet

// The grid area: loading while there is no list, a note for an empty one, else the grid of
// three square columns with 5 between cells; a bar above it for limited access or a scan that
// ended early; instead of all of it, a note when access is refused.
Item {
    id: mainView

    required property AlbumState albumState
    readonly property AlbumGridModel grid: albumState.grid

    readonly property bool denied: albumState.accessDenied

    // Limited access, or a scan whose last pages never came: a bar above the grid says so.
    AlbumNoticeBar {
        id: notice
        objectName: "albumNotice"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: !mainView.denied && (mainView.albumState.limitedAccess || mainView.albumState.scanIncomplete)
        height: visible ? implicitHeight : 0
        note: mainView.albumState.limitedAccess ? qsTr("你只允许访问部分照片") : qsTr("部分照片没有读取出来")
        action: mainView.albumState.limitedAccess ? qsTr("选择更多照片") : qsTr("重试")
        onActionTapped: {
            if (mainView.albumState.limitedAccess)
                mainView.albumState.showImageSelection()
            else
                mainView.albumState.retryScan()
        }
    }

    AlbumDeniedView {
        objectName: "albumDenied"
        anchors.fill: parent
        visible: mainView.denied
        onOpenSettings: mainView.albumState.openAppSettings()
    }

    BusyArc {
        objectName: "albumLoading"
        Accessible.role: Accessible.ProgressBar
        Accessible.name: qsTr("正在读取照片")
        anchors.centerIn: parent
        color: Theme.warmAccentColor
        visible: !mainView.denied && !mainView.grid.hasList
    }

    PlainText {
        objectName: "albumEmpty"
        anchors.centerIn: parent
        visible: !mainView.denied && mainView.grid.hasList && mainView.grid.pictureCount === 0
        text: qsTr("没有发现照片哦")
        font.pixelSize: Math.round(16 * Theme.textScale)
        color: Theme.bodyTextColor
    }

    GridView {
        id: gridView
        objectName: "albumGrid"

        readonly property real spacing: 5
        readonly property real tile: cellWidth - spacing

        visible: !mainView.denied && mainView.grid.hasList && mainView.grid.pictureCount > 0
        // Each cell carries the spacing on its right and bottom; the last column's share lies
        // just outside the visible width.
        y: notice.height
        width: parent.width + spacing
        height: parent.height - notice.height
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
            numbered: mainView.grid.numberedChoice
            onTapped: mainView.albumState.tapCell(index)
            onPreviewed: mainView.albumState.previewCell(index)
            // qmllint enable unqualified
        }
    }
}
