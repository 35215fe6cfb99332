plivet_part(SOURCES
    MessageHomePage.h MessageHomePage.cpp
    MessageHomePageState.h MessageHomePageState.cpp
    MessageItem.h MessageNotificationItem.h
    MessageListModel.h MessageListModel.cpp
    QML MessageHomeView.qml MessageTitleBar.qml MessageRowDelegate.qml MessageItemRow.qml MessageNotificationRow.qml)
