#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

QT_BEGIN_NAMESPACE
class QJSEngine;
class QQmlEngine;
QT_END_NAMESPACE

namespace plivet {

// The display's width in physical pixels (the screen's logical width times its pixel ratio),
// read from the primary screen the first time it is asked for and never again: later
// rotations or screen changes are not reflected. 0 when there is no screen to read.
class DeviceMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal width READ width CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static qreal width();

    static DeviceMetrics *create(QQmlEngine *, QJSEngine *);
};

} // namespace plivet
