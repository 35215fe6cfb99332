plivet_part(SOURCES
    OverlayLayer.h OverlayLayer.cpp
    Page.h ModuleFiles.h ViewContract.h
    PageContainer.h PageContainer.cpp
    ContainerBridge.h ContainerBridge.cpp
    IdleTurns.h IdleTurns.cpp
    ModuleThread.h ModuleThread.cpp
    Lifecycle.cpp
    AppActivity.h AppActivity.cpp
    SavedState.h SavedState.cpp
    PageActivity.h PageActivity.cpp
    ViewScroll.h ViewScroll.cpp
    HostCalls.cpp
    QtHostBridgeAdapter.h QtHostBridgeAdapter.cpp QtHostCalls.cpp)
