plivet_part(SOURCES
    OverlayLayer.h OverlayLayer.cpp
    HostBridge.h Page.h
    PageContainer.h PageContainer.cpp
    ContainerBridge.h ContainerBridge.cpp)
