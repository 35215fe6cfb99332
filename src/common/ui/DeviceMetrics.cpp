#include "common/ui/DeviceMetrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace plivet {

namespace {

qreal readDisplayWidth()
{
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    if (!screen)
        return 0;
    return screen->size().width() * screen->devicePixelRatio();
}

} // namespace

qreal DeviceMetrics::width()
{
    static const qreal value = readDisplayWidth();
    return value;
}

DeviceMetrics *DeviceMetrics::create(QQmlEngine *, QJSEngine *)
{
    // One per engine (the engine owns it); the value behind it is class-wide.
    return new DeviceMetrics;
}

} // namespace plivet
