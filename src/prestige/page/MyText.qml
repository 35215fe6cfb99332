import QtQuick

// Text at a given size and colour: wraps, at most two lines, an ellipsis where it is cut.
Text {
    property int size: 14

    font.pixelSize: size
    textFormat: Text.PlainText // texts come from the server: never read as markup
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
}
