import QtQuick
import Plivet

// The water-drop header: while the finger pulls, a drop hangs from the top and stretches
// (its lower bulb sinks and thins); while refreshing it has snapped into a spinner. The item
// is as tall as the gap that the pull opens above the list; it clips what does not fit.
Item {
    id: header
    required property RefreshController controller
    property color color: Theme.pullColor
    property color failedColor: Theme.pullFailedColor

    readonly property int headerState: controller.headerState
    readonly property bool pulling: headerState === RefreshController.HeaderState.Pulling
                                    || headerState === RefreshController.HeaderState.Armed
    readonly property real baseRadius: 13
    readonly property real topMarginY: 10
    readonly property real maxStretch: 56
    // How far the lower bulb has sunk below the upper one, following the pull.
    readonly property real stretchLength: Math.max(0, Math.min(maxStretch, height - topMarginY - 2 * baseRadius - 8))
    readonly property real stretch: stretchLength / maxStretch
    readonly property real upperRadius: baseRadius * (1 - 0.2 * stretch)
    readonly property real lowerRadius: baseRadius * (1 - 0.6 * stretch)
    readonly property real centreX: width / 2
    readonly property real upperY: topMarginY + baseRadius
    readonly property real lowerY: upperY + stretchLength

    clip: true

    // Screen readers read the header's state as one line of text.
    Accessible.role: Accessible.StaticText
    Accessible.name: header.controller.headerText
    Accessible.ignored: !visible || headerState === RefreshController.HeaderState.Idle

    VectorIcon {
        id: drop
        Accessible.ignored: true
        objectName: "pullDrop"
        anchors.fill: parent
        visible: header.pulling
        // The ball grows in while the gap is still smaller than it.
        scale: Math.min(1, header.height / (header.upperY + header.baseRadius + 4))
        opacity: scale
        transformOrigin: Item.Top

        // Upper bulb over the top, down the right flank, lower bulb round the bottom, back up.
        IconPath {
            readonly property real cx: header.centreX
            readonly property real ur: header.upperRadius
            readonly property real lr: header.lowerRadius
            readonly property real uy: header.upperY
            readonly property real ly: header.lowerY
            readonly property real s: header.stretchLength
            fillColor: header.color
            d: "M " + (cx - ur) + " " + uy
               + " A " + ur + " " + ur + " 0 0 1 " + (cx + ur) + " " + uy
               + " C " + (cx + ur) + " " + (uy + s * 0.35) + " " + (cx + lr) + " " + (ly - s * 0.45)
               + " " + (cx + lr) + " " + ly
               + " A " + lr + " " + lr + " 0 0 1 " + (cx - lr) + " " + ly
               + " C " + (cx - lr) + " " + (ly - s * 0.45) + " " + (cx - ur) + " " + (uy + s * 0.35)
               + " " + (cx - ur) + " " + uy
        }
        // A highlight on the upper bulb.
        IconPath {
            readonly property real r: header.upperRadius * 0.22
            readonly property real hx: header.centreX - header.upperRadius * 0.35
            readonly property real hy: header.upperY - header.upperRadius * 0.35
            fillColor: Qt.rgba(1, 1, 1, 0.55)
            d: "M " + (hx + r) + " " + hy + " A " + r + " " + r + " 0 1 1 " + (hx - r) + " " + hy
               + " A " + r + " " + r + " 0 1 1 " + (hx + r) + " " + hy + " Z"
        }
    }

    BusyArc {
        id: spinner
        Accessible.ignored: true
        objectName: "pullSpinner"
        x: header.centreX - width / 2
        y: header.upperY - height / 2
        radius: header.baseRadius - 2
        lineWidth: 2.5
        turnDuration: 900
        color: header.color
        visible: header.headerState === RefreshController.HeaderState.Refreshing
        scale: visible ? 1 : 0.6
        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutBack } }
    }

    // A cross in a ring: the refresh failed.
    VectorIcon {
        objectName: "pullFailedMark"
        Accessible.ignored: true
        visible: header.headerState === RefreshController.HeaderState.Failed
        x: header.centreX - width / 2
        y: header.upperY - height / 2
        width: 20
        height: 20
        IconPath {
            strokeColor: header.failedColor
            strokeWidth: 2
            capStyle: Qt.RoundCap
            d: "M19 10 A9 9 0 1 1 1 10 A9 9 0 1 1 19 10 M6.5 6.5 L13.5 13.5 M13.5 6.5 L6.5 13.5"
        }
    }

    VectorIcon {
        objectName: "pullDoneMark"
        Accessible.ignored: true
        visible: header.headerState === RefreshController.HeaderState.Completed
        x: header.centreX - 8
        y: header.upperY - 6
        width: 16
        height: 12
        IconPath {
            strokeColor: header.color
            strokeWidth: 2.5
            capStyle: Qt.RoundCap
            joinStyle: Qt.RoundJoin
            d: "M1 6 L6 11 L15 1"
        }
    }

    PlainText {
        objectName: "pullHeaderText"
        Accessible.ignored: true // the header itself reads it
        visible: header.headerState !== RefreshController.HeaderState.Idle
        // Beside the drop on the side the text reads from: after it, or before it right to left.
        x: Theme.rightToLeft ? header.centreX - header.baseRadius - 12 - width : header.centreX + header.baseRadius + 12
        anchors.verticalCenter: spinner.verticalCenter
        text: header.controller.headerText
        color: Theme.pullTextColor
        font.pixelSize: Math.round(13 * Theme.textScale)
    }
}
