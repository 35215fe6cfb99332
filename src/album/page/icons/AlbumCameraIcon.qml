import QtQuick
import Plivet

// A camera: a body with a raised top and a lens, in a square of `size`.
VectorIcon {
    id: icon
    property real size: 32
    property color color: "#DE000000"

    Accessible.ignored: true // decoration: the control around it carries the name
    width: size
    height: size
    viewSize: 24

    IconPath {
        fillColor: icon.color
        fillRule: Qt.OddEvenFill
        d: "M9 3.5 L7.3 5.5 H4.5 C3.1 5.5 2 6.6 2 8 V18 C2 19.4 3.1 20.5 4.5 20.5 H19.5 "
           + "C20.9 20.5 22 19.4 22 18 V8 C22 6.6 20.9 5.5 19.5 5.5 H16.7 L15 3.5 Z "
           + "M12 17.5 A4.5 4.5 0 1 1 12 8.5 A4.5 4.5 0 1 1 12 17.5 Z "
           + "M12 15.2 A2.2 2.2 0 1 0 12 10.8 A2.2 2.2 0 1 0 12 15.2 Z"
    }
}
