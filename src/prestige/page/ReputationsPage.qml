import QtQuick
import Plivet

Rectangle {
    required property ReputationsPage page
    color: Theme.backgroundColor
}
