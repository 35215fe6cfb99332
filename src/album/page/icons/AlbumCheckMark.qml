import QtQuick
import QtQuick.Shapes

// The selection mark, drawn on a 24-unit grid: a filled amber circle with a white tick when
// checked; otherwise an outlined grey (FF9E9E9E) circle with a grey tick, its inside left clear.
// A soft dark halo under the outline keeps it visible on pale pictures.
Item {
    id: mark
    property real size: 25
    property bool checked: false
    readonly property color outlineColor: "#FF9E9E9E"

    Accessible.ignored: true // decoration: the control around it carries the name
    width: size
    height: size

    Shape {
        width: 24
        height: 24
        scale: mark.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true

        ShapePath {
            objectName: "checkHalo"
            strokeColor: mark.checked ? "transparent" : "#40000000"
            strokeWidth: 3.2
            fillColor: "transparent"
            PathAngleArc { centerX: 12; centerY: 12; radiusX: 10; radiusY: 10; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            objectName: "checkCircle"
            strokeColor: mark.checked ? "transparent" : mark.outlineColor
            strokeWidth: 2
            fillColor: mark.checked ? "#FFFFD740" : "transparent"
            PathAngleArc { centerX: 12; centerY: 12; radiusX: 10; radiusY: 10; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            objectName: "checkTick"
            strokeColor: mark.checked ? "white" : mark.outlineColor
            strokeWidth: 2.2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M7.2 12.4 L10.6 15.8 L17 9.2" }
        }
    }
}
