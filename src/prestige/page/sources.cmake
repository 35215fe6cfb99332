plivet_part(SOURCES
    ReputationsBody.h ReputationsBody.cpp
    ReputationsModel.h ReputationsModel.cpp
    ReputationsPage.h ReputationsPage.cpp
    ReputationsState.h ReputationsState.cpp
    QML ReputationsView.qml ReputationList.qml ReputationSection.qml BadgeCell.qml MyText.qml BackArrow.qml)
