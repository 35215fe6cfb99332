import QtQuick
import Plivet

// A bar above the grid: a note on the leading side and one control on the trailing side. The
// note wraps on narrow screens and with large text; the bar grows with it.
Rectangle {
    id: bar

    property string note
    property string action
    signal actionTapped()

    implicitHeight: Math.max(control.implicitHeight, noteText.implicitHeight + 16)
    color: Theme.placeholderColor

    PlainText {
        id: noteText
        objectName: "albumNoticeText"
        anchors { left: parent.left; leftMargin: 16; right: control.left; rightMargin: 8
                  verticalCenter: parent.verticalCenter }
        text: bar.note
        horizontalAlignment: Text.AlignLeft // mirrored with the bar: against the right edge there
        wrapMode: Text.Wrap
        font.pixelSize: Math.round(14 * Theme.textScale)
        color: Theme.headingColor
    }

    TitleBarButton {
        id: control
        objectName: "albumNoticeAction"
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        name: bar.action
        minSize: 44
        padding: 12
        // qmllint disable unqualified
        look: AlbumBarWord { text: bar.action; color: Theme.actionColor }
        // qmllint enable unqualified
        onTapped: bar.actionTapped()
    }
}
