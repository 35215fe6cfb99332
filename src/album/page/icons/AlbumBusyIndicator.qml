import QtQuick
import QtQuick.Shapes

// The loading indicator: a turning arc with a line width of 4.
Item {
    id: indicator
    property color color: "#FF9800"

    width: 36
    height: 36

    Shape {
        id: arc
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeColor: indicator.color
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 18
                centerY: 18
                radiusX: 16
                radiusY: 16
                startAngle: 0
                sweepAngle: 270
            }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: indicator.visible
        }
    }
}
