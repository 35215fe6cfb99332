import QtQuick
import Plivet

// The selection mark, drawn on a 24-unit grid: a filled amber circle with a white tick when
// checked; otherwise an outlined grey (FF9E9E9E) circle with a grey tick, its inside left clear.
// A soft dark halo under the outline keeps it visible on pale pictures. With a `number` (the
// order of choice) the checked circle shows that number instead of the tick, dark: white
// figures on amber are hard to read.
Item {
    id: mark
    property real size: 25
    property bool checked: false
    property int number: 0
    // Follows the mark, not the text scale: the number must fit the circle.
    readonly property real numberSize: number > 99 ? size * 0.36 : size * 0.5
    readonly property color outlineColor: "#FF9E9E9E"
    readonly property string circle: "M22 12 A10 10 0 1 1 2 12 A10 10 0 1 1 22 12 Z"
    readonly property bool numbered: checked && number > 0

    Accessible.ignored: true // decoration: the control around it carries the name
    width: size
    height: size

    VectorIcon {
        anchors.fill: parent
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
            strokeColor: mark.numbered ? "transparent" : mark.checked ? "white" : mark.outlineColor
            strokeWidth: 2.2
            capStyle: Qt.RoundCap
            joinStyle: Qt.RoundJoin
            d: "M7.2 12.4 L10.6 15.8 L17 9.2"
        }
    }

    PlainText {
        objectName: "checkNumber"
        anchors.centerIn: parent
        visible: mark.numbered
        // qmllint disable type
        text: mark.number.toLocaleString(Theme.numberLocale, "f", 0)
        // qmllint enable type
        font.pixelSize: mark.numberSize
        font.bold: true
        color: "#DE000000"
    }
}
