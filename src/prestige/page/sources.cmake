plivet_part(SOURCES ReputationsModel.h ReputationsPage.h QML ReputationsPage.qml)
