import QtQuick
import Plivet

// A right-pointing chevron in a square of `size`; turn it with `rotation`.
VectorIcon {
    id: icon
    property real size: 20
    property color color: Theme.headingColor

    Accessible.ignored: true // decoration: the control around it carries the name
    width: size
    height: size
    viewSize: 24

    IconPath {
        strokeColor: icon.color
        strokeWidth: 2.2
        capStyle: Qt.RoundCap
        joinStyle: Qt.RoundJoin
        d: "M9.5 6 L15.5 12 L9.5 18"
    }
}
