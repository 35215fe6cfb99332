// A bare Qt Quick process: one window showing one Chinese text, as on the module's pages.
#include "FirstFrame.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(360, 640);
    window.setColor(Qt::white);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { text: \"意见与建议\"; font.pixelSize: 16; color: \"#323232\" }\n", QUrl());
    auto *text = qobject_cast<QQuickItem *>(component.create());
    if (!text)
        return 2;
    text->setParentItem(window.contentItem());
    reportFirstFrame(window);
    window.show();
    return app.exec();
}
