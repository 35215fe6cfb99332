plivet_part(SOURCES RefreshController.h RefreshController.cpp AccessibleActionsItem.h AccessibleActionsItem.cpp
           DeviceMetrics.h DeviceMetrics.cpp VectorIcon.h VectorIcon.cpp
            QML PullToRefresh.qml WaterDropHeader.qml LoadMoreFooter.qml BusyArc.qml
            TitleBar.qml TitleBarButton.qml PlainText.qml)
