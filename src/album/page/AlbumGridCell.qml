import QtQuick
import Plivet

// One square cell of the grid: a camera tile, a picture with its selection mark (and the veil
// when the selection is full), or the photo icon of a picture that has no path yet. A picture
// opens the preview on a press-and-hold, and for screen readers through its action "预览".
AccessibleActionsItem {
    id: cell

    required property int index
    required property int kind
    required property url source
    required property bool selected
    required property bool veiled
    required property int choice
    // The host asked for marks that show the order of choice.
    property bool numbered: false
    property real size: 100
    // For screen readers: the picture's place in the list (from 1) and the list's length.
    property int pictureNumber: 0
    property int pictureCount: 0

    signal tapped()
    signal previewed()

    readonly property bool isCamera: kind === AlbumGridModel.NativeCamera || kind === AlbumGridModel.AiCamera
    readonly property bool isPicture: kind === AlbumGridModel.Picture

    objectName: "albumCell"
    width: size
    height: size

    Accessible.role: isPicture ? Accessible.CheckBox : isCamera ? Accessible.Button : Accessible.Graphic
    // Theme.numberLocale is a Locale here; the linter does not know the type.
    // qmllint disable type
    Accessible.name: cell.kind === AlbumGridModel.NativeCamera ? qsTr("本地相机")
                   : cell.kind === AlbumGridModel.AiCamera ? qsTr("AI相机")
                   : isPicture ? qsTr("第 %1 张照片，共 %2 张").arg(pictureNumber.toLocaleString(Theme.numberLocale, "f", 0))
                                                         .arg(pictureCount.toLocaleString(Theme.numberLocale, "f", 0))
                   : qsTr("照片读取中")
    Accessible.description: veiled ? qsTr("已选满，不能再选")
                          : numbered && choice > 0 ? qsTr("第 %1 个选择").arg(choice.toLocaleString(Theme.numberLocale, "f", 0)) : ""
    // qmllint enable type
    Accessible.checkable: isPicture
    Accessible.checked: isPicture && selected
    Accessible.onPressAction: if (cell.kind !== AlbumGridModel.NoPath) cell.tapped()
    Accessible.onToggleAction: if (cell.isPicture) cell.tapped()
    accessibleActions: isPicture ? [qsTr("预览")] : []
    onAccessibleActionInvoked: (name) => { if (name === qsTr("预览") && cell.isPicture) cell.previewed() }

    // The camera tiles are two cells of thousands: only they make the tile with its text.
    Loader {
        anchors.fill: parent
        active: cell.isCamera
        sourceComponent: Rectangle {
            objectName: "cameraTile"
            // qmllint disable unqualified
            color: cell.kind === AlbumGridModel.NativeCamera ? "#FFEB3B" : "#FF9800"
            // qmllint enable unqualified

            Column {
                anchors.centerIn: parent
                spacing: 5
                AlbumCameraIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 32
                    color: "#DE000000"
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    Accessible.ignored: true // the tile says it
                    // qmllint disable unqualified
                    text: cell.kind === AlbumGridModel.NativeCamera ? qsTr("本地相机") : qsTr("AI相机")
                    // qmllint enable unqualified
                    // The tile cannot grow: very large text shrinks to the tile's width.
                    // qmllint disable unqualified
                    width: Math.min(implicitWidth, cell.width - 8)
                    // qmllint enable unqualified
                    horizontalAlignment: Text.AlignHCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    font.pixelSize: Math.round(14 * Theme.textScale)
                    color: "#DE000000"
                }
            }
        }
    }

    Item {
        id: tile
        objectName: "pictureTile"
        anchors { fill: parent; margins: 2 }
        visible: cell.isPicture

        Rectangle {
            anchors.fill: parent
            radius: 3
            color: Theme.placeholderColor // while the picture loads
        }

        Image {
            id: picture
            objectName: "picture"
            anchors.fill: parent
            source: cell.isPicture ? cell.source : ""
            asynchronous: true
            // qmllint disable type
            sourceSize: Qt.size(Math.ceil(tile.width * Screen.devicePixelRatio),
                                Math.ceil(tile.height * Screen.devicePixelRatio))
            // qmllint enable type
            fillMode: Image.PreserveAspectCrop
            clip: true
        }

        // Rounds the picture's corners: a ring of the page's colour whose inner edge has the corner radius.
        Rectangle {
            anchors { fill: parent; margins: -3 }
            radius: 6
            color: "transparent"
            border { width: 3; color: Theme.surfaceColor }
            antialiasing: true
        }

        AlbumCheckMark {
            objectName: "checkMark"
            anchors { top: parent.top; right: parent.right; margins: 4 }
            size: 25
            checked: cell.selected
            number: cell.numbered ? cell.choice : 0
        }

        Rectangle {
            objectName: "veil"
            anchors.fill: parent
            radius: 3
            Accessible.ignored: true
            visible: cell.veiled
            color: Theme.veilColor
        }
    }

    Loader {
        anchors { fill: parent; margins: 2 }
        active: cell.kind === AlbumGridModel.NoPath
        sourceComponent: Rectangle {
            radius: 3
            color: Theme.noPathTileColor

            AlbumPhotoIcon {
                objectName: "noPathIcon"
                anchors.centerIn: parent
                size: 20
                color: Theme.noPathIconColor
            }
        }
    }

    // A camera tile takes taps only; a picture also a press-and-hold, which then is no tap.
    MouseArea {
        anchors.fill: parent
        enabled: cell.isCamera
        onClicked: cell.tapped()
    }
    MouseArea {
        objectName: "pictureArea"
        anchors.fill: parent
        enabled: cell.isPicture
        onClicked: cell.tapped()
        onPressAndHold: cell.previewed()
    }
}
