import QtQuick
import Plivet

// The selection mark, drawn on a 24-unit grid: a filled amber circle with a white tick when
// checked; otherwise an outlined grey (FF9E9E9E) circle with a grey tick, its inside left clear.
// A soft dark halo under the outline keeps it visible on pale pictures.
VectorIcon {
    id: mark
    property real size: 25
    property bool checked: false
    readonly property color outlineColor: "#FF9E9E9E"
    readonly property string circle: "M22 12 A10 10 0 1 1 2 12 A10 10 0 1 1 22 12 Z"

    Accessible.ignored: true // decoration: the control around it carries the name
    width: size
    height: size
    viewSize: 24

    IconPath {
        objectName: "checkHalo"
        strokeColor: mark.checked ? "transparent" : "#40000000"
        strokeWidth: 3.2
        d: mark.circle
    }
    IconPath {
        objectName: "checkCircle"
        strokeColor: mark.checked ? "transparent" : mark.outlineColor
        strokeWidth: 2
        fillColor: mark.checked ? "#FFFFD740" : "transparent"
        d: mark.circle
    }
    IconPath {
        objectName: "checkTick"
        strokeColor: mark.checked ? "white" : mark.outlineColor
        strokeWidth: 2.2
        capStyle: Qt.RoundCap
        joinStyle: Qt.RoundJoin
        d: "M7.2 12.4 L10.6 15.8 L17 9.2"
    }
}
