import QtQuick
import Plivet

// The full-screen preview over the whole page: one picture at a time at the screen's resolution
// in its own aspect ratio, swiped through in grid order; above, the back control, "N/M" and the
// selection mark; below, "下一步". Its items exist only while the preview is open, and the pager
// makes pages only around the one shown. It draws what the album state's preview holds and
// forwards swipes and taps.
Item {
    id: view

    required property AlbumState albumState
    readonly property AlbumPreview preview: albumState.preview

    objectName: "albumPreview"
    visible: preview.open

    Loader {
        anchors.fill: parent
        active: view.preview.open
        // qmllint disable unqualified
        sourceComponent: Rectangle {
            // Sized at creation, so that the pager is laid out when it first positions itself.
            width: view.width
            height: view.height
            color: "black"
            Accessible.role: Accessible.Pane
            Accessible.name: qsTr("预览")

            ListView {
                id: pager
                objectName: "previewPager"

                property bool ready: false

                anchors.fill: parent
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 0
                boundsBehavior: Flickable.StopAtBounds
                cacheBuffer: width // the neighbours load ahead of a swipe
                reuseItems: true
                model: view.preview.pages
                // Follows the preview's picture (the binding stays); a swipe goes the other way.
                currentIndex: view.preview.index
                onCurrentIndexChanged: if (ready) view.preview.showPicture(currentIndex)
                Component.onCompleted: {
                    positionViewAtIndex(view.preview.index, ListView.Beginning)
                    ready = true
                }

                delegate: Item {
                    id: page
                    required property int index
                    required property int kind
                    required property url source

                    width: pager.width
                    height: pager.height
                    Accessible.role: Accessible.Graphic
                    // qmllint disable type
                    Accessible.name: qsTr("第 %1 张照片，共 %2 张").arg((index + 1).toLocaleString(Theme.numberLocale, "f", 0))
                                                             .arg(view.preview.count.toLocaleString(Theme.numberLocale, "f", 0))
                    // qmllint enable type

                    Image {
                        objectName: "previewPicture"
                        anchors.fill: parent
                        source: page.kind === AlbumGridModel.Picture ? page.source : ""
                        asynchronous: true
                        autoTransform: true
                        fillMode: Image.PreserveAspectFit
                        // qmllint disable type
                        sourceSize: Qt.size(Math.ceil(width * Screen.devicePixelRatio),
                                            Math.ceil(height * Screen.devicePixelRatio))
                        // qmllint enable type
                        Accessible.ignored: true
                    }

                    AlbumPhotoIcon {
                        anchors.centerIn: parent
                        visible: page.kind === AlbumGridModel.NoPath
                        size: 48
                        color: "#757575"
                    }
                }
            }

            TitleBar {
                id: previewBar
                objectName: "previewBar"
                anchors { left: parent.left; right: parent.right; top: parent.top }
                barHeight: 52
                edgeMargin: 4
                color: "#B3000000"

                back.objectName: "previewBack"
                back.name: qsTr("返回")
                // The chevron points back: to the left, or to the right where the layout is mirrored.
                back.look: AlbumChevron { size: 24; color: "white"; rotation: Theme.rightToLeft ? 0 : 180 }
                onBackTapped: view.albumState.closePreview()

                title: view.preview.position
                titleColor: "white"
                titleSize: 18
                titleWeight: Font.Medium
                titleLabel.objectName: "previewPosition"

                TitleBarButton {
                    objectName: "previewSelect"
                    name: qsTr("选择")
                    visible: view.preview.selectable
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: view.preview.selected
                    // qmllint disable type
                    Accessible.description: view.albumState.grid.numberedChoice && view.preview.choice > 0
                                            ? qsTr("第 %1 个选择").arg(view.preview.choice.toLocaleString(Theme.numberLocale, "f", 0)) : ""
                    // qmllint enable type
                    Accessible.onToggleAction: view.albumState.tapPreviewed()
                    look: AlbumCheckMark {
                        objectName: "previewCheckMark"
                        size: 25
                        checked: view.preview.selected
                        number: view.albumState.grid.numberedChoice ? view.preview.choice : 0
                    }
                    onTapped: view.albumState.tapPreviewed()
                }
            }

            // Reaches down under the system's gesture bar; its control sits above it.
            Rectangle {
                objectName: "previewFooter"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: Math.max(52, nextButton.height + 8) + Theme.insetBottom
                color: "#B3000000"

                TitleBarButton {
                    id: nextButton
                    objectName: "previewNext"
                    anchors { right: parent.right; rightMargin: 4 + Theme.insetTrailing; verticalCenter: parent.verticalCenter
                              verticalCenterOffset: -Theme.insetBottom / 2 }
                    name: qsTr("下一步")
                    minSize: 0
                    padding: 12
                    look: AlbumBarWord { text: qsTr("下一步"); color: Theme.actionColor }
                    onTapped: view.albumState.next()
                }
            }
        }
        // qmllint enable unqualified
    }
}
