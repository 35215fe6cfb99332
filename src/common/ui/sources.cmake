plivet_part(SOURCES RefreshController.h RefreshController.cpp
            QML PullToRefresh.qml WaterDropHeader.qml LoadMoreFooter.qml RefreshSpinner.qml)
