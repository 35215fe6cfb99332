list(APPEND PLIVET_HOST_SOURCES
    HostOptions.h HostOptions.cpp
    DesktopHost.h DesktopHost.cpp
    KeyboardStandIn.h KeyboardStandIn.cpp
    driver/AccessibleItems.h driver/AccessibleItems.cpp
    driver/ItemInspector.h driver/ItemInspector.cpp
    driver/ScriptDriver.h driver/ScriptDriver.cpp
    launcher/LauncherBackend.h launcher/LauncherBackend.cpp)
