plivet_part(SOURCES AlbumPage.h QML AlbumPage.qml)
