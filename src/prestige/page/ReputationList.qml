import QtQuick
import Plivet

// The reputation list: the introduction, one section per category, an end gap. It can always
// be dragged, even when its content is shorter than the screen.
ListView {
    id: list

    required property var rows

    objectName: "reputationList"
    clip: true
    model: list.rows
    boundsBehavior: Flickable.DragAndOvershootBounds
    flickableDirection: Flickable.VerticalFlick

    delegate: Loader {
        id: rowLoader

        required property var modelData

        width: ListView.view.width
        sourceComponent: {
            switch (modelData.kind) {
            case "question": return questionRow
            case "answer": return answerRow
            case "section": return sectionRow
            default: return gapRow
            }
        }

        Component {
            id: questionRow
            Item {
                objectName: "questionRow"
                implicitHeight: question.height + 15 + 8
                MyText {
                    id: question
                    objectName: "question"
                    x: 15
                    y: 15
                    width: parent.width - 30
                    horizontalAlignment: Text.AlignLeft // mirrored with the page: right-aligned there
                    // qmllint disable unqualified
                    size: rowLoader.modelData.size
                    color: Theme.dark ? Theme.schemed(rowLoader.modelData.color) : rowLoader.modelData.color
                    text: rowLoader.modelData.text
                    // qmllint enable unqualified
                }
            }
        }
        Component {
            id: answerRow
            Item {
                objectName: "answerRow"
                implicitHeight: answer.height + 15
                PlainText {
                    id: answer
                    objectName: "answer"
                    x: 15
                    width: parent.width - 30
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    lineHeight: 1.2
                    // qmllint disable unqualified
                    font.pixelSize: Math.round(rowLoader.modelData.size * Theme.textScale)
                    color: Theme.dark ? Theme.schemed(rowLoader.modelData.color) : rowLoader.modelData.color
                    text: rowLoader.modelData.text
                    // qmllint enable unqualified
                }
            }
        }
        Component {
            id: sectionRow
            ReputationSection {
                // qmllint disable unqualified
                row: rowLoader.modelData
                // qmllint enable unqualified
            }
        }
        Component {
            id: gapRow
            Item {
                objectName: "endGap"
                // qmllint disable unqualified
                implicitHeight: rowLoader.modelData.height
                // qmllint enable unqualified
            }
        }
    }
}
