import QtQuick
import Plivet

// A page's title bar: the title centred, a back control on the leading side once the page
// gives it a look (`back.look`), and the page's own controls, its children, on the trailing
// side. Screen readers take the title as a heading, as a title bar (`announcedAsTitleBar`) or,
// when it has an action name, as a button. The bar only draws and forwards taps. Its colour
// reaches up under the system's top bar (the top inset); its content sits below it, clear of the
// side insets, and the bar grows when large text needs more than `barHeight`.
Rectangle {
    id: bar

    property string title
    property color titleColor: Theme.inkColor
    property int titleSize: 16 // times the text scale
    property int titleWeight: Font.Normal
    property int titleLines: 1 // more than one: a long title wraps before it is cut
    property Component titleAccessory // drawn 1 to the right of the title
    property string titleActionName // set: the title is a control, tapped through `titleTapped`
    property bool announcedAsTitleBar: false
    property real edgeMargin: 0 // between the side controls and the bar's edges
    property color dividerColor: "transparent" // a line along the bottom edge
    property bool shadow: false // a soft shadow below the bar, over what lies beneath

    readonly property alias back: backButton
    readonly property alias titleLabel: titleText
    default property alias trailing: trailingRow.data

    property real barHeight: 48 // below the top inset, at the screens' own text size
    readonly property real topInset: Theme.insetTop

    signal backTapped()
    signal titleTapped()

    implicitHeight: Math.max(barHeight, titleText.height + 8, backButton.visible ? backButton.height : 0,
                             trailingRow.height) + topInset
    color: Theme.surfaceColor

    TitleBarButton {
        id: backButton
        objectName: "backButton"
        visible: look !== null
        anchors.left: parent.left
        anchors.leftMargin: bar.edgeMargin + Theme.insetLeading
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: bar.topInset / 2
        name: qsTr("返回")
        onTapped: bar.backTapped()
    }

    Item {
        id: titleArea
        objectName: "titleArea"

        readonly property bool tappable: bar.titleActionName !== ""
        // The widest side control keeps the title clear of both sides, so it stays centred.
        readonly property real sideRoom: 4 + Math.max(Theme.insetLeft, Theme.insetRight)
                                         + Math.max(backButton.visible ? bar.edgeMargin + backButton.width : 0,
                                                    trailingRow.width > 0 ? bar.edgeMargin + trailingRow.width : 0)
        readonly property real accessoryRoom: accessory.item ? accessory.width + 1 : 0

        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.topInset / 2
        width: titleText.width + accessoryRoom
        height: parent.height - bar.topInset
        Accessible.role: tappable ? Accessible.Button
                                  : bar.announcedAsTitleBar ? Accessible.TitleBar : Accessible.Heading
        Accessible.name: tappable ? bar.titleActionName : bar.title
        Accessible.onPressAction: if (tappable) bar.titleTapped()

        PlainText {
            id: titleText
            objectName: "titleText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, bar.width - 2 * titleArea.sideRoom - titleArea.accessoryRoom))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: bar.titleLines > 1 ? Text.Wrap : Text.NoWrap
            maximumLineCount: bar.titleLines
            elide: Text.ElideRight
            text: bar.title
            color: bar.titleColor
            font.pixelSize: Math.round(bar.titleSize * Theme.textScale)
            font.weight: bar.titleWeight
            Accessible.ignored: true // the title area reads it
        }

        Loader {
            id: accessory
            anchors.left: titleText.right
            anchors.leftMargin: 1
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: bar.titleAccessory
        }

        TapHandler {
            enabled: titleArea.tappable
            onTapped: bar.titleTapped()
        }
    }

    Row {
        id: trailingRow
        anchors.right: parent.right
        anchors.rightMargin: bar.edgeMargin + Theme.insetTrailing
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: bar.topInset / 2
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: bar.dividerColor
        visible: bar.dividerColor.a > 0
    }

    Rectangle {
        anchors.top: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 4
        visible: bar.shadow
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.shadowColor }
            GradientStop { position: 1.0; color: "transparent" }
        }
    }
}
