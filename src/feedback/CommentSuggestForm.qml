import QtQuick
import QtQuick.Controls.Basic
import Plivet

// The form: the title bar, then a body that scrolls as a whole (so the inputs stay reachable
// under a keyboard) holding the suggestion box, the contact line and the submit button.
// Every tap goes to the page's state; the inputs hand each change of their text over to it.
Item {
    id: form

    required property CommentSuggest page
    property color splashColor: Qt.rgba(1, 1, 1, 0.1)

    readonly property real sideMargin: 30
    readonly property color lineColor: "#FFC4C4C4"
    readonly property color inkColor: "#FF323232"

    // White, no shadow; the back control is the tinted image asset.
    TitleBar {
        id: titleBar
        anchors.left: parent.left
        anchors.right: parent.right
        title: form.page.title
        titleColor: form.inkColor
        back.objectName: "navBack"
        back.pressColor: form.splashColor
        back.look: TintedIcon {
            objectName: "navBackIcon"
            Accessible.ignored: true
            width: 24
            height: 24
            source: Qt.resolvedUrl("images/nav_back.png")
            color: form.inkColor
        }
        onBackTapped: form.page.state.back()
    }

    Flickable {
        id: body
        objectName: "feedbackBody"
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            width: body.width
            topPadding: 50
            bottomPadding: 30

            Rectangle {
                id: suggestionBox
                objectName: "suggestionBox"
                x: form.sideMargin
                width: parent.width - 2 * form.sideMargin
                height: 215
                color: "transparent"
                border.width: 1
                border.color: form.lineColor

                FontMetrics {
                    id: inputMetrics
                    font: suggestionInput.font
                }

                // At most ten lines show at once; more scroll inside the input.
                Flickable {
                    id: suggestionScroll
                    x: 1
                    y: 1
                    width: parent.width - 2
                    height: Math.min(parent.height - 2, 10 * inputMetrics.height + suggestionInput.topPadding
                                     + suggestionInput.bottomPadding)
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    TextArea.flickable: TextArea {
                        id: suggestionInput
                        objectName: "suggestionInput"
                        padding: 10
                        leftPadding: 10
                        rightPadding: 10
                        topPadding: 10
                        bottomPadding: 10
                        wrapMode: TextArea.Wrap
                        placeholderText: "意见与建议"
                        placeholderTextColor: form.lineColor
                        color: form.inkColor
                        font.pixelSize: 14
                        background: null
                        Accessible.name: placeholderText
                        onTextChanged: form.page.state.suggestionController.text = text
                    }
                }
            }

            Item { width: 1; height: 40 }

            Item {
                id: contactLine
                objectName: "contactLine"
                x: form.sideMargin
                width: parent.width - 2 * form.sideMargin
                height: 30

                TextField {
                    id: contactInput
                    objectName: "contactInput"
                    anchors.fill: parent
                    // Ten at the sides; a 14-size line leaves no room for ten above and below
                    // in a 30-high line, so the text is centred there instead.
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 0
                    bottomPadding: 0
                    verticalAlignment: TextInput.AlignVCenter
                    placeholderText: "联系方式"
                    placeholderTextColor: form.lineColor
                    color: form.inkColor
                    font.pixelSize: 14
                    background: null
                    Accessible.name: placeholderText
                    onTextChanged: form.page.state.contactController.text = text
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    Accessible.ignored: true
                    height: 1
                    color: form.lineColor
                }
            }

            Item { width: 1; height: 180 }

            Rectangle {
                id: submit
                objectName: "submitButton"
                readonly property real available: parent.width - 2 * form.sideMargin
                // At least the display's width, narrowed to the room between the margins.
                width: Math.min(available, Math.max(DeviceMetrics.width, submitLabel.implicitWidth + 32))
                height: Math.max(45, submitLabel.implicitHeight + 16)
                x: (parent.width - width) / 2
                color: "transparent"
                border.width: 1.5
                border.color: form.inkColor
                Accessible.role: Accessible.Button
                Accessible.name: submitLabel.text
                Accessible.onPressAction: form.page.state.confirmClick()

                Rectangle {
                    anchors.fill: parent
                    color: form.splashColor
                    visible: submitTap.pressed
                }
                Text {
                    id: submitLabel
                    anchors.centerIn: parent
                    text: "提交"
                    Accessible.ignored: true // the button says it
                    color: form.inkColor
                    font.pixelSize: 14
                }
                TapHandler {
                    id: submitTap
                    onTapped: form.page.state.confirmClick()
                }
            }
        }
    }
}
