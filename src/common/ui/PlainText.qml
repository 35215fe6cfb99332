import QtQuick

// Text that comes from outside the module (a server's answer, the host's parameters, a folder
// name from the native half), drawn exactly as it stands. A Text in the default format reads
// markup and fetches the pictures that an <img> in it names, so every such text is drawn with
// this component; font, colour, wrap and elide are set where it is used.
Text {
    textFormat: Text.PlainText
}
