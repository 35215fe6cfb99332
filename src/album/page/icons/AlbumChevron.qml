import QtQuick
import QtQuick.Shapes

// A right-pointing chevron in a square of `size`; turn it with `rotation`.
Item {
    id: icon
    property real size: 20
    property color color: "#222222"

    Accessible.ignored: true // decoration: the control around it carries the name
    width: size
    height: size

    Shape {
        width: 24
        height: 24
        scale: icon.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true

        ShapePath {
            strokeColor: icon.color
            strokeWidth: 2.2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M9.5 6 L15.5 12 L9.5 18" }
        }
    }
}
