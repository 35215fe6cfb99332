import QtQuick
import QtQuick.Shapes
import Plivet

// The water-drop header: while the finger pulls, a drop hangs from the top and stretches
// (its lower bulb sinks and thins); while refreshing it has snapped into a spinner. The item
// is as tall as the gap that the pull opens above the list; it clips what does not fit.
Item {
    id: header
    required property RefreshController controller
    property color color: "#3C8CE7"
    property color failedColor: "#E8684A"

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

    Shape {
        id: drop
        Accessible.ignored: true
        objectName: "pullDrop"
        anchors.fill: parent
        visible: header.pulling
        // The ball grows in while the gap is still smaller than it.
        scale: Math.min(1, header.height / (header.upperY + header.baseRadius + 4))
        opacity: scale
        transformOrigin: Item.Top
        ShapePath {
            fillColor: header.color
            strokeColor: "transparent"
            startX: header.centreX - header.upperRadius
            startY: header.upperY
            PathArc {
                x: header.centreX + header.upperRadius
                y: header.upperY
                radiusX: header.upperRadius
                radiusY: header.upperRadius
            }
            PathCubic {
                x: header.centreX + header.lowerRadius
                y: header.lowerY
                control1X: header.centreX + header.upperRadius
                control1Y: header.upperY + header.stretchLength * 0.35
                control2X: header.centreX + header.lowerRadius
                control2Y: header.lowerY - header.stretchLength * 0.45
            }
            PathArc {
                x: header.centreX - header.lowerRadius
                y: header.lowerY
                radiusX: header.lowerRadius
                radiusY: header.lowerRadius
            }
            PathCubic {
                x: header.centreX - header.upperRadius
                y: header.upperY
                control1X: header.centreX - header.lowerRadius
                control1Y: header.lowerY - header.stretchLength * 0.45
                control2X: header.centreX - header.upperRadius
                control2Y: header.upperY + header.stretchLength * 0.35
            }
        }
        // A highlight on the upper bulb.
        ShapePath {
            fillColor: Qt.rgba(1, 1, 1, 0.55)
            strokeColor: "transparent"
            PathAngleArc {
                centerX: header.centreX - header.upperRadius * 0.35
                centerY: header.upperY - header.upperRadius * 0.35
                radiusX: header.upperRadius * 0.22
                radiusY: header.upperRadius * 0.22
                startAngle: 0
                sweepAngle: 360
            }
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
    Shape {
        objectName: "pullFailedMark"
        Accessible.ignored: true
        visible: header.headerState === RefreshController.HeaderState.Failed
        x: header.centreX - width / 2
        y: header.upperY - height / 2
        width: 20
        height: 20
        ShapePath {
            strokeColor: header.failedColor
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: 10; centerY: 10; radiusX: 9; radiusY: 9; startAngle: 0; sweepAngle: 360 }
            PathMove { x: 6.5; y: 6.5 }
            PathLine { x: 13.5; y: 13.5 }
            PathMove { x: 13.5; y: 6.5 }
            PathLine { x: 6.5; y: 13.5 }
        }
    }

    Shape {
        objectName: "pullDoneMark"
        Accessible.ignored: true
        visible: header.headerState === RefreshController.HeaderState.Completed
        x: header.centreX - 8
        y: header.upperY - 6
        width: 16
        height: 12
        ShapePath {
            strokeColor: header.color
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: 1; startY: 6
            PathLine { x: 6; y: 11 }
            PathLine { x: 15; y: 1 }
        }
    }

    Text {
        objectName: "pullHeaderText"
        Accessible.ignored: true // the header itself reads it
        visible: header.headerState !== RefreshController.HeaderState.Idle
        x: header.centreX + header.baseRadius + 12
        anchors.verticalCenter: spinner.verticalCenter
        text: header.controller.headerText
        color: "#999999"
        font.pixelSize: 13
    }
}
