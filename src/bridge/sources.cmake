plivet_part(SOURCES
    OverlayLayer.h OverlayLayer.cpp
    Page.h ModuleFiles.h ViewContract.h
    PageContainer.h PageContainer.cpp
    ContainerBridge.h ContainerBridge.cpp
    IdleTurns.h IdleTurns.cpp
    HostCalls.cpp)
