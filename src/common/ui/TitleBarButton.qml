import QtQuick

// A control of a title bar: its look (an icon or a word) centred in a tap area at least
// `minSize` square and `padding` wider than the look on every side. Taps and a screen
// reader's press both come out as `tapped`.
Item {
    id: button

    property Component look
    property string name // what a screen reader calls it
    property real minSize: 48
    property real padding: 0
    property color pressColor: "transparent" // a disc behind the look while a finger is down
    signal tapped()

    implicitWidth: Math.max(minSize, shown.width + 2 * padding)
    implicitHeight: Math.max(minSize, shown.height + 2 * padding)
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.onPressAction: button.tapped()

    // The look stays the first child: it is what a driver or a test measures.
    Loader {
        id: shown
        anchors.centerIn: parent
        sourceComponent: button.look
    }

    Rectangle {
        z: -1
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        color: button.pressColor
        visible: tap.pressed && button.pressColor.a > 0
    }

    TapHandler {
        id: tap
        onTapped: button.tapped()
    }
}
