import QtQuick
import Plivet

// The form: the title bar, then a body that scrolls as a whole holding the suggestion box, the
// contact line and the submit button. While the host reports an on-screen keyboard the body
// ends above it, the gaps close, the suggestion box gives up height (its text scrolls inside
// it) down to three lines, and the focused input and the button are scrolled into view
// together (the input alone where even then both do not fit).
// Every tap goes to the page's state; the inputs hand each change of their text over to it.
Item {
    id: form

    required property CommentSuggest page
    property color splashColor: Theme.splashColor

    readonly property real sideMargin: 30
    readonly property color lineColor: Theme.lineColor
    readonly property color inkColor: Theme.inkColor
    readonly property real keyboardInset: Theme.keyboardInset
    readonly property bool keyboardShown: keyboardInset > 0
    readonly property real boxGap: keyboardShown ? 20 : 40
    readonly property real submitGap: keyboardShown ? 20 : 180
    readonly property real aboveKeyboard: 8 // between 提交 and the keyboard's top

    onKeyboardInsetChanged: revealLater.restart()

    // The page's colour, no shadow; the back control is the tinted image asset.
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
            // The arrow points back: mirrored where the layout is.
            transform: Scale { origin.x: 12; xScale: Theme.rightToLeft ? -1 : 1 }
            // qmllint disable unqualified
            color: form.inkColor
            // qmllint enable unqualified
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
        anchors.bottomMargin: form.keyboardInset
        anchors.leftMargin: Theme.insetLeading
        anchors.rightMargin: Theme.insetTrailing
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        onHeightChanged: revealLater.restart()

        // After the layout has followed the change that asked for it.
        Timer {
            id: revealLater
            interval: 0
            onTriggered: body.revealFocusedInput()
        }

        function revealFocusedInput() {
            const field = suggestionInput.activeFocus ? suggestionBox : contactInput.activeFocus ? contactLine : null
            if (!field || !form.keyboardShown)
                return
            column.forceLayout()
            const top = field.y
            const bottom = submit.y + submit.height + form.aboveKeyboard
            let y = contentY
            if (bottom - top <= height) {
                if (y > top)
                    y = top
                if (y + height < bottom)
                    y = bottom - height
            } else {
                y = top
            }
            contentY = Math.max(0, Math.min(y, contentHeight - height))
        }

        Column {
            id: column
            width: body.width
            topPadding: 50
            // The system's bottom bar lies under the keyboard while it shows.
            bottomPadding: 30 + Math.max(0, Theme.insetBottom - form.keyboardInset)

            Rectangle {
                id: suggestionBox
                objectName: "suggestionBox"
                x: form.sideMargin
                width: parent.width - 2 * form.sideMargin
                readonly property real fullHeight: 215
                readonly property real leastHeight: 3 * inputMetrics.height + suggestionInput.topPadding
                                                    + suggestionInput.bottomPadding + 2
                height: form.keyboardShown
                        ? Math.max(leastHeight, Math.min(fullHeight, body.height - form.boxGap - contactLine.height
                                                                     - form.submitGap - submit.height
                                                                     - form.aboveKeyboard))
                        : fullHeight
                color: "transparent"
                border.width: 1
                border.color: form.lineColor

                FontMetrics {
                    id: inputMetrics
                    font: suggestionInput.font
                }

                // At most ten lines show at once; more scroll inside the input, which keeps
                // its cursor in view.
                Flickable {
                    id: suggestionScroll
                    x: 1
                    y: 1
                    width: parent.width - 2
                    height: Math.min(parent.height - 2, 10 * inputMetrics.height + suggestionInput.topPadding
                                     + suggestionInput.bottomPadding)
                    contentWidth: width
                    contentHeight: suggestionInput.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    function keepInView(r) {
                        if (contentY > r.y)
                            contentY = r.y
                        else if (contentY + height < r.y + r.height)
                            contentY = r.y + r.height - height
                    }

                    TextEdit {
                        id: suggestionInput
                        objectName: "suggestionInput"
                        textFormat: TextEdit.PlainText // what is typed is shown as typed
                        property string placeholderText: qsTr("意见与建议")
                        property color placeholderTextColor: form.lineColor
                        // The whole visible box takes taps, however short the text.
                        width: suggestionScroll.width
                        height: Math.max(implicitHeight, suggestionScroll.height)
                        padding: 10
                        // Set, so that it mirrors with the form: typing starts at the right there.
                        horizontalAlignment: TextEdit.AlignLeft
                        wrapMode: TextEdit.Wrap
                        selectByMouse: true
                        color: form.inkColor
                        font.pixelSize: Math.round(14 * Theme.textScale)
                        Accessible.role: Accessible.EditableText // a TextEdit says "Client" by itself
                        Accessible.name: placeholderText
                        onTextChanged: form.page.state.suggestionController.text = text
                        onCursorRectangleChanged: suggestionScroll.keepInView(cursorRectangle)
                        onActiveFocusChanged: revealLater.restart()

                        // Where the first typed line goes, inside the inner margin.
                        PlainText {
                            objectName: "suggestionHint"
                            x: suggestionInput.leftPadding
                            y: suggestionInput.topPadding
                            width: suggestionInput.width - suggestionInput.leftPadding - suggestionInput.rightPadding
                            text: suggestionInput.placeholderText
                            font: suggestionInput.font
                            color: suggestionInput.placeholderTextColor
                            horizontalAlignment: Text.AlignLeft
                            elide: Text.ElideRight
                            visible: !suggestionInput.length && !suggestionInput.preeditText
                            Accessible.ignored: true // the input says it
                        }
                    }
                }
            }

            Item { width: 1; height: form.boxGap }

            Item {
                id: contactLine
                objectName: "contactLine"
                x: form.sideMargin
                width: parent.width - 2 * form.sideMargin
                height: Math.max(30, Math.ceil(inputMetrics.height) + 8) // grows with the text

                TextInput {
                    id: contactInput
                    objectName: "contactInput"
                    property string placeholderText: qsTr("联系方式")
                    property color placeholderTextColor: form.lineColor
                    anchors.fill: parent
                    // Ten at the sides; a 14-size line leaves no room for ten above and below
                    // in a 30-high line, so the text is centred there instead.
                    leftPadding: 10
                    rightPadding: 10
                    topPadding: 0
                    bottomPadding: 0
                    verticalAlignment: TextInput.AlignVCenter
                    horizontalAlignment: TextInput.AlignLeft
                    selectByMouse: true
                    clip: true
                    color: form.inkColor
                    font.pixelSize: Math.round(14 * Theme.textScale)
                    Accessible.name: placeholderText
                    onTextChanged: form.page.state.contactController.text = text
                    onActiveFocusChanged: revealLater.restart()

                    PlainText {
                        x: contactInput.leftPadding
                        width: contactInput.width - contactInput.leftPadding - contactInput.rightPadding
                        height: contactInput.height
                        verticalAlignment: Text.AlignVCenter
                        text: contactInput.placeholderText
                        font: contactInput.font
                        color: contactInput.placeholderTextColor
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        visible: !contactInput.length && !contactInput.preeditText
                        Accessible.ignored: true // the input says it
                    }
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

            Item { width: 1; height: form.submitGap }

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
                PlainText {
                    id: submitLabel
                    anchors.centerIn: parent
                    text: qsTr("提交")
                    Accessible.ignored: true // the button says it
                    color: form.inkColor
                    font.pixelSize: Math.round(14 * Theme.textScale)
                }
                TapHandler {
                    id: submitTap
                    onTapped: form.page.state.confirmClick()
                }
            }
        }
    }
}
