import QtQuick
import Plivet

Rectangle {
    required property CommentSuggest page
    color: "white"
}
