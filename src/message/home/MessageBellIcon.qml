import QtQuick
import Plivet

// A white bell on an orange disc: the mark of the app's notices.
Rectangle {
    implicitWidth: 44
    implicitHeight: 44
    radius: width / 2
    color: "#FFFF9D4D"
    Accessible.ignored: true // the row's name starts with "通知"

    VectorIcon {
        anchors.centerIn: parent
        width: 24
        height: 24
        Accessible.ignored: true
        IconPath {
            fillColor: "white"
            d: "M12 3.5 C8.9 3.5 7 5.9 7 8.8 L7 13 L5.2 15.8 C4.9 16.3 5.2 17 5.8 17 L18.2 17 "
               + "C18.8 17 19.1 16.3 18.8 15.8 L17 13 L17 8.8 C17 5.9 15.1 3.5 12 3.5 Z "
               + "M9.8 18.2 L14.2 18.2 C14 19.4 13.1 20.3 12 20.3 C10.9 20.3 10 19.4 9.8 18.2 Z"
        }
    }
}
