plivet_part(SOURCES
    MyApp.h MyApp.cpp
    PageRegistry.h PageRegistry.cpp
    ParamReader.h ParamReader.cpp
    ErrorPage.h ErrorPage.cpp
    Theme.h
    QML ErrorPageView.qml ErrorMainPage.qml)
