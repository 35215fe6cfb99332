import QtQuick
import Plivet

// One directory of the pop-up: its cover, "name (count)" and a chevron; a divider of 16
// below every row but the last.
Item {
    id: row

    required property int index
    required property string label
    required property url cover
    property bool last: false

    signal tapped()

    objectName: "albumDirRow"
    height: 50 + (last ? 0 : 16)

    Accessible.role: Accessible.ListItem
    Accessible.name: label // "Camera (7)": the directory and how many pictures it holds
    Accessible.description: qsTr("打开这个相册")
    Accessible.onPressAction: row.tapped()

    Rectangle {
        id: coverBox
        objectName: "dirCover"
        anchors.left: parent.left // mirrored with the row in right-to-left locales, like the name and chevron
        width: 50
        height: 50
        color: Theme.coverColor

        Image {
            anchors.fill: parent
            source: row.cover
            asynchronous: true
            // qmllint disable type
            sourceSize: Qt.size(Math.ceil(50 * Screen.devicePixelRatio), Math.ceil(50 * Screen.devicePixelRatio))
            // qmllint enable type
            fillMode: Image.PreserveAspectCrop
            clip: true
        }
    }

    PlainText {
        objectName: "dirName"
        anchors { left: coverBox.right; leftMargin: 5; right: chevron.left; rightMargin: 8; verticalCenter: coverBox.verticalCenter }
        text: row.label
        horizontalAlignment: Text.AlignLeft // mirrored with the row: against the cover there too
        Accessible.ignored: true // the row says it
        font.pixelSize: Math.round(16 * Theme.textScale)
        color: Theme.headingColor
        elide: Text.ElideRight
    }

    AlbumChevron {
        id: chevron
        anchors { right: parent.right; verticalCenter: coverBox.verticalCenter }
        size: 20
        color: Theme.hintColor
        rotation: Theme.rightToLeft ? 180 : 0 // points the way the row opens
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: coverBox.bottom; topMargin: 8 }
        height: 1
        Accessible.ignored: true
        visible: !row.last
        color: Theme.subtleLineColor
    }

    MouseArea {
        width: parent.width
        height: 50
        onClicked: row.tapped()
    }
}
