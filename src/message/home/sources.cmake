plivet_part(SOURCES
    MessageHomePage.h MessageHomePage.cpp
    MessageHomePageState.h MessageHomePageState.cpp
    MessageItem.h MessageItem.cpp MessageNotificationItem.h MessageNotificationItem.cpp
    MessageEntries.h MessageEntries.cpp
    SavedRows.h SavedRows.cpp
    MessageRow.h MessageRow.cpp
    MessageListModel.h MessageListModel.cpp
    QML MessageHomeView.qml MessageRowDelegate.qml MessageItemRow.qml MessageNotificationRow.qml
        MessageAvatar.qml MessageBellIcon.qml MessageUnreadBadge.qml)
