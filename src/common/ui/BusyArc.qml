import QtQuick
import Plivet

// The module's busy mark: a turning three-quarter ring. Screens pick its size, line width,
// colour and pace; it turns while it is visible unless told otherwise.
Item {
    id: arc

    property real radius: 16
    property real lineWidth: 4
    property color color: Theme.accentColor
    property int turnDuration: 1000 // one full turn, in milliseconds
    property bool running: visible

    implicitWidth: radius * 2 + lineWidth
    implicitHeight: implicitWidth

    VectorIcon {
        anchors.fill: parent

        // From three o'clock, three quarters round clockwise.
        IconPath {
            readonly property real cx: arc.width / 2
            readonly property real cy: arc.height / 2
            strokeColor: arc.color
            strokeWidth: arc.lineWidth
            capStyle: Qt.RoundCap
            d: "M " + (cx + arc.radius) + " " + cy + " A " + arc.radius + " " + arc.radius + " 0 1 1 "
               + cx + " " + (cy - arc.radius)
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: arc.turnDuration
            loops: Animation.Infinite
            running: arc.running
        }
    }
}
