import QtQuick
import Plivet

// The grid area when the app may not see the phone's pictures: what happened, and a control
// that asks the host to open the app's settings, where access is granted.
Item {
    id: denied

    signal openSettings()

    Column {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: 32; rightMargin: 32 }
        spacing: 12

        AlbumPhotoIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 48
            color: Theme.hintColor
        }
        PlainText {
            objectName: "albumDeniedTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("无法访问相册")
            font.pixelSize: Math.round(17 * Theme.textScale)
            font.weight: Font.Medium
            color: Theme.headingColor
        }
        PlainText {
            objectName: "albumDeniedNote"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("请在设置中允许访问照片，才能从相册选择图片")
            font.pixelSize: Math.round(14 * Theme.textScale)
            color: Theme.bodyTextColor
        }
        TitleBarButton {
            objectName: "albumOpenSettings"
            anchors.horizontalCenter: parent.horizontalCenter
            name: qsTr("去设置")
            minSize: 44
            padding: 12
            look: AlbumBarWord { text: qsTr("去设置"); color: Theme.actionColor }
            onTapped: denied.openSettings()
        }
    }
}
