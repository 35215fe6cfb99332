import QtQuick
import QtQuick.Shapes

// The module's busy mark: a turning three-quarter ring. Screens pick its size, line width,
// colour and pace; it turns while it is visible unless told otherwise.
Item {
    id: arc

    property real radius: 16
    property real lineWidth: 4
    property color color: "#888888"
    property int turnDuration: 1000 // one full turn, in milliseconds
    property bool running: visible

    implicitWidth: radius * 2 + lineWidth
    implicitHeight: implicitWidth

    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeColor: arc.color
            strokeWidth: arc.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: arc.width / 2
                centerY: arc.height / 2
                radiusX: arc.radius
                radiusY: arc.radius
                startAngle: 0
                sweepAngle: 270
            }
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
