import QtQuick
import Plivet

// One expert tag: a gap, the badge picture (a grey disc until it has loaded, and when it
// cannot be loaded), then the label. The cell's size comes from the grid.
Item {
    id: cell

    required property var modelData

    objectName: "badgeCell"
    implicitHeight: content.height

    // The cell keeps its 125:164 proportion on narrow screens: the gap above the badge gives
    // way to a two-line label (down to 8); only below that does the cell grow.
    readonly property real proportionalHeight: width * 164 / 125

    Column {
        id: content
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: Math.max(8, Math.min(30, cell.proportionalHeight - 80 - label.height))

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 80
            height: 80

            Rectangle {
                objectName: "badgePlaceholder"
                anchors.fill: parent
                radius: width / 2
                color: Theme.placeholderColor
                visible: picture.status !== Image.Ready
            }
            Image {
                id: picture
                objectName: "badgeImage"
                anchors.fill: parent
                source: cell.modelData.badge
                fillMode: Image.PreserveAspectFit
                // qmllint disable type
                sourceSize: Qt.size(160, 160) // sharp on 2x screens
                // qmllint enable type
                smooth: true
                mipmap: true
            }
        }

        MyText {
            id: label
            objectName: "badgeLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(100, cell.width)
            topPadding: 6
            horizontalAlignment: Text.AlignHCenter
            size: 13
            color: Theme.dark ? Theme.schemed(cell.modelData.labelColor) : cell.modelData.labelColor
            text: cell.modelData.label
        }
    }
}
