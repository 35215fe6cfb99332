import QtQuick
import Plivet

Rectangle {
    required property AlbumPage page
    color: "white"
}
