import QtQuick
import Plivet

// The photo picker: the top bar, and below it the picture grid with the directory pop-up
// above it.
Rectangle {
    id: root
    // Right-to-left locales mirror the screen: bars, rows and the grid's order; pictures keep
    // their own orientation.
    LayoutMirroring.enabled: Theme.rightToLeft
    LayoutMirroring.childrenInherit: true

    required property AlbumPage page
    readonly property AlbumState albumState: page.state
    // The directory the top bar shows; the container offers it to the host as the page's title.
    readonly property string title: albumState.title.hasValue ? albumState.title.value : qsTr("全部相片")

    color: Theme.surfaceColor
    Accessible.role: Accessible.Pane
    Accessible.name: title

    // "取消" on the leading side, the current directory with its pop-up chevron in the middle,
    // "下一步" on the trailing side.
    TitleBar {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: !root.albumState.preview.open
        barHeight: 52
        edgeMargin: 4
        dividerColor: Theme.dividerColor

        back.objectName: "albumCancel"
        back.name: qsTr("取消")
        back.minSize: 0
        back.padding: 12
        back.look: AlbumBarWord { text: qsTr("取消"); color: Theme.controlTextColor }
        onBackTapped: root.albumState.cancel()

        title: root.title
        titleColor: Theme.headingColor
        titleSize: 18
        titleWeight: Font.Medium
        titleLabel.objectName: "albumTitle"
        titleActionName: root.albumState.titlePopShown ? qsTr("%1，收起相册列表").arg(root.title)
                                                      : qsTr("%1，打开相册列表").arg(root.title)
        titleAccessory: AlbumChevron {
            objectName: "albumTitleChevron"
            size: 20
            color: Theme.headingColor
            // qmllint disable unqualified
            rotation: (root.albumState.titlePopShown ? 1.6 : 4.7) * 180 / Math.PI
            // qmllint enable unqualified
        }
        onTitleTapped: root.albumState.changPopState()

        TitleBarButton {
            objectName: "albumNext"
            name: qsTr("下一步")
            minSize: 0
            padding: 12
            look: AlbumBarWord { text: qsTr("下一步"); color: Theme.actionColor }
            onTapped: root.albumState.next()
        }
    }

    Item {
        id: body
        objectName: "albumBody"
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom
                  leftMargin: Theme.insetLeading; rightMargin: Theme.insetTrailing; bottomMargin: Theme.insetBottom }
        clip: true
        // Hidden, not gone, under the preview: the grid keeps its scroll position.
        visible: !root.albumState.preview.open

        AlbumMainView {
            anchors.fill: parent
            albumState: root.albumState
        }

        AlbumPopWindow {
            anchors.fill: parent
            albumState: root.albumState
        }
    }

    AlbumPreviewView {
        anchors.fill: parent
        albumState: root.albumState
    }
}
