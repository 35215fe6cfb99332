import QtQuick
import Plivet

Rectangle {
    required property MessageHomePage page
    color: Theme.backgroundColor
}
