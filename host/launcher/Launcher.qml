import QtQuick

// The desktop host's own home screen: one entry per route of the embedded module, in the
// language of the host's locale, mirrored where it writes right to left.
Rectangle {
    id: root
    required property var backend
    color: "#F2F2F7"
    LayoutMirroring.enabled: root.backend.rightToLeft
    LayoutMirroring.childrenInherit: true

    Text {
        id: heading
        anchors { left: parent.left; leftMargin: 20; top: parent.top; topMargin: 28 }
        text: root.backend.heading
        font.pixelSize: 28
        font.bold: true
        color: "#111111"
    }
    Text {
        anchors { left: heading.left; top: heading.bottom; topMargin: 4 }
        text: root.backend.hint
        font.pixelSize: 13
        color: "#8E8E93"
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: heading.bottom; topMargin: 36; margins: 16 }
        height: list.count * 64
        radius: 12
        color: "white"

        Column {
            id: list
            property int count: root.backend.entries.length
            anchors.fill: parent
            Repeater {
                model: root.backend.entries
                delegate: Item {
                    required property var modelData
                    required property int index
                    width: list.width
                    height: 64
                    Column {
                        anchors { left: parent.left; leftMargin: 16; right: chevron.left; verticalCenter: parent.verticalCenter }
                        spacing: 3
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft // mirrored with the layout
                            text: modelData.title
                            font.pixelSize: 16
                            color: "#111111"
                        }
                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignLeft
                            text: modelData.route + "  " + modelData.params
                            font.pixelSize: 11
                            color: "#8E8E93"
                            elide: Text.ElideRight
                        }
                    }
                    Text { id: chevron; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } text: root.backend.rightToLeft ? "‹" : "›"; font.pixelSize: 22; color: "#C7C7CC" }
                    Rectangle { visible: index > 0; anchors { left: parent.left; leftMargin: 16; right: parent.right; top: parent.top } height: 1; color: "#E5E5EA" }
                    TapHandler { onTapped: root.backend.open(index) }
                }
            }
        }
    }
}
