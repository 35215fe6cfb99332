import QtQuick
import Plivet

// One reputation category: a header bar with its name and "attained/total", then its tags
// three to a row. Cells keep the 125:164 proportion and share the width.
Column {
    id: section

    required property var row

    objectName: "reputationSection"

    Rectangle {
        objectName: "sectionHeader"
        width: section.width
        height: Math.max(30, progress.implicitHeight + 8) // grows with the text
        color: Theme.sectionColor

        MyText {
            objectName: "sectionCategory"
            anchors.left: parent.left
            anchors.leftMargin: 15
            anchors.right: progress.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            maximumLineCount: 1
            horizontalAlignment: Text.AlignLeft // mirrored with the page: right-aligned there
            size: 14
            color: Theme.onSectionColor
            text: section.row.category
        }
        MyText {
            id: progress
            objectName: "sectionProgress"
            anchors.right: parent.right
            anchors.rightMargin: 15
            anchors.verticalCenter: parent.verticalCenter
            size: 14
            color: Theme.onSectionColor
            text: section.row.progress
        }
    }

    Grid {
        objectName: "sectionGrid"
        columns: 3

        Repeater {
            model: section.row.cells
            delegate: BadgeCell {
                // qmllint disable unqualified
                width: section.width / 3
                // qmllint enable unqualified
                height: Math.max(proportionalHeight, implicitHeight) // taller only for very large text
            }
        }
    }
}
