import QtQuick
import Plivet

// A picture frame with hills and a sun, in a square of `size`.
VectorIcon {
    id: icon
    property real size: 20
    property color color: Theme.noPathIconColor

    Accessible.ignored: true // decoration: the control around it carries the name
    width: size
    height: size
    viewSize: 24

    IconPath {
        fillColor: icon.color
        fillRule: Qt.OddEvenFill
        d: "M5 3 H19 C20.1 3 21 3.9 21 5 V19 C21 20.1 20.1 21 19 21 H5 C3.9 21 3 20.1 3 19 V5 C3 3.9 3.9 3 5 3 Z "
           + "M5.5 17.5 H18.5 L14.5 12 L11.3 16 L9 13.2 Z "
           + "M8.5 10.5 A1.7 1.7 0 1 0 8.5 7.1 A1.7 1.7 0 1 0 8.5 10.5 Z"
    }
}
