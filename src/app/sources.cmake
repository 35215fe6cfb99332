plivet_part(SOURCES
    MyApp.h MyApp.cpp
    PageRegistry.h PageRegistry.cpp
    ParamReader.h ParamReader.cpp
    ErrorPage.h ErrorPage.cpp
    Theme.h Theme.cpp
    ThemePalette.h ThemePalette.cpp
    HostEnvironment.cpp
    HostEnvironmentState.h HostEnvironmentState.cpp
    Version.cpp
    QML ErrorPageView.qml ErrorMainPage.qml)
