plivet_part(SOURCES MessageHomePage.h QML MessageHomePage.qml)
