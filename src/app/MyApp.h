#pragma once

#include "bridge/ContainerBridge.h"

#include <plivet/Entry.h>

#include <QObject>

namespace plivet {

// The root application object. It has no home page and no routes of its own: every page
// comes from the host through the bridge.
class MyApp : public QObject
{
    Q_OBJECT
public:
    explicit MyApp(QObject *parent = nullptr);

    // The route-pushed observer that the root installs in the bridge's builder hook.
    static void _onRoutePushed(const QString &pageName, const QString &uniqueId, const Params &params, Page *route,
                               const PendingResult &result);
};

} // namespace plivet

namespace plivet::app {

// MyApp's state. Its initialisation runs once: obtain the bridge, register the four routes,
// open the host's start page without waiting.
class MyAppState
{
public:
    static void initState();
};

} // namespace plivet::app
