import QtQuick
import QtQuick.Shapes

// A turning three-quarter ring: the busy mark of the refresh header and the load footer.
Item {
    id: spinner
    property real radius: 10
    property color color: "#3C8CE7"
    property real lineWidth: 2.5
    property bool running: visible

    implicitWidth: radius * 2 + lineWidth
    implicitHeight: implicitWidth

    Shape {
        id: ring
        anchors.fill: parent
        ShapePath {
            strokeColor: spinner.color
            strokeWidth: spinner.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: spinner.width / 2
                centerY: spinner.height / 2
                radiusX: spinner.radius
                radiusY: spinner.radius
                startAngle: 0
                sweepAngle: 270
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.running
        }
    }
}
