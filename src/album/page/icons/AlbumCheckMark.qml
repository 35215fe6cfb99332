import QtQuick
import QtQuick.Shapes

// The selection mark: a filled amber circle with a white tick when checked, a grey outlined
// circle with a grey tick otherwise.
Item {
    id: mark
    property real size: 25
    property bool checked: false

    width: size
    height: size

    Rectangle {
        anchors { fill: parent; margins: mark.size * 2 / 24 }
        radius: width / 2
        antialiasing: true
        color: mark.checked ? "#FFD740" : "#33000000" // a light shade keeps the outline visible on pale pictures
        border { width: mark.checked ? 0 : mark.size * 2 / 24; color: "#9E9E9E" }
    }

    Shape {
        width: 24
        height: 24
        scale: mark.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true

        ShapePath {
            strokeColor: mark.checked ? "white" : "#9E9E9E"
            strokeWidth: 2.2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M7.2 12.4 L10.6 15.8 L17 9.2" }
        }
    }
}
