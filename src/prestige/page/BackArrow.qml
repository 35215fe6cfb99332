import QtQuick
import Plivet

// An arrow pointing back (left, or right in a right-to-left locale), drawn on a 24-unit grid and
// scaled to its size.
Item {
    id: icon

    property color color: Theme.inkColor

    Accessible.ignored: true // decoration: the control around it carries the name
    implicitWidth: 30
    implicitHeight: 30

    VectorIcon {
        anchors.fill: parent
        viewSize: 24
        transform: Scale { origin.x: icon.width / 2; xScale: Theme.rightToLeft ? -1 : 1 }

        IconPath {
            fillColor: icon.color
            d: "M20 11H7.83l5.59-5.59L12 4l-8 8 8 8 1.41-1.41L7.83 13H20v-2z"
        }
    }
}
