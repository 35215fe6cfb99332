import QtQuick
import Plivet

// Text at a given size (times the text scale) and colour: wraps, at most two lines, an ellipsis where it is cut.
PlainText {
    property int size: 14

    font.pixelSize: Math.round(size * Theme.textScale)
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
}
