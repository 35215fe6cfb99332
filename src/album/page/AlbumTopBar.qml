import QtQuick
import Plivet

// "取消" on the leading side, the current directory with its pop-up chevron in the middle,
// "下一步" on the trailing side.
Rectangle {
    id: bar

    required property AlbumState albumState
    required property string titleText // the current directory

    implicitHeight: 52
    color: "white"

    Text {
        id: cancel
        objectName: "albumCancel"
        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
        text: "取消"
        font.pixelSize: 16
        color: "#333333"
        Accessible.role: Accessible.Button
        Accessible.name: "取消"
        Accessible.onPressAction: bar.albumState.cancel()
        MouseArea { anchors { fill: parent; margins: -12 } onClicked: bar.albumState.cancel() }
    }

    Item {
        id: titleArea
        objectName: "albumTitleArea"
        anchors.centerIn: parent
        readonly property real room: bar.width - 2 * (Math.max(cancel.width, next.width) + 32) - chevron.width - 1
        width: title.width + 1 + chevron.width
        height: parent.height
        Accessible.role: Accessible.Button
        Accessible.name: title.text + (bar.albumState.titlePopShown ? "，收起相册列表" : "，打开相册列表")
        Accessible.onPressAction: bar.albumState.changPopState()

        Text {
            id: title
            objectName: "albumTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, titleArea.room))
            text: bar.titleText
            font.pixelSize: 18
            font.weight: Font.Medium
            color: "#222222"
            elide: Text.ElideRight
            Accessible.ignored: true
        }

        AlbumChevron {
            id: chevron
            objectName: "albumTitleChevron"
            size: 20
            color: "#222222"
            anchors { left: title.right; leftMargin: 1; verticalCenter: parent.verticalCenter }
            rotation: (bar.albumState.titlePopShown ? 1.6 : 4.7) * 180 / Math.PI
        }

        MouseArea { anchors.fill: parent; onClicked: bar.albumState.changPopState() }
    }

    Text {
        id: next
        objectName: "albumNext"
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        text: "下一步"
        font.pixelSize: 16
        color: "#F57C00"
        Accessible.role: Accessible.Button
        Accessible.name: "下一步"
        Accessible.onPressAction: bar.albumState.next()
        MouseArea { anchors { fill: parent; margins: -12 } onClicked: bar.albumState.next() }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: "#E6E6E6"
    }
}
