/*
 * Runs the module in a desktop process: reads the options, sets the environment the module will
 * see, starts it, and decides what ends the process. Options and script are read first, so an
 * unusable one ends with code 2 before any window exists. Channels, appearance, insets and the
 * host bridge are in place before plivet::main runs. Afterwards there are three ways to finish: a
 * script ends with its own result, a launcher ends the process when it is closed, and a page
 * opened by route does so once all containers are closed.
 */
#include "host/DesktopHost.h"
#include "host/HostOptions.h"
#include "app/MyApp.h"
#include "bridge/ContainerBridge.h"
#include <plivet/Pages.h>
#include <plivet/AlbumSelectionListener.h>
#include <plivet/ApiSettings.h>
#include "host/driver/ScriptDriver.h"
#include "host/launcher/LauncherBackend.h"
#include "host/media/DesktopMediaHost.h"
#include "channel/InProcessMessenger.h"
#include <plivet/HostEnvironment.h>
#include <plivet/Platform.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace plivethost;

namespace {

// The launcher window: the host's own home screen, shown when no route is given.
QQuickWindow *showLauncher(DesktopHost *host, const QString &apiBase, QSize size)
{
    // Owned by the host, so it stays alive for as long as the host does, beyond the launcher
    // window that uses it.
    auto *backend = new LauncherBackend(host, apiBase, plivet::locale(), host);
    QQmlComponent component(plivet::ContainerBridge::instance().engine(), QUrl(u"qrc:/host/launcher/Launcher.qml"_qs));
    auto *item = qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{u"backend"_qs, QVariant::fromValue<QObject *>(backend)}}));
    // Creation gives null when the QML cannot be loaded; the component then holds the reason.
    if (!item) {
        hostLine(component.errorString());
        return nullptr;
    }
    auto *window = new QQuickWindow;
    window->setTitle(u"plivet-host"_qs);
    window->resize(size);
    item->setParentItem(window->contentItem());
    item->setSize(window->contentItem()->size());
    // The item is the context object of both connections, so they end with it and never resize a
    // deleted item.
    QObject::connect(window->contentItem(), &QQuickItem::widthChanged, item, [item, window] { item->setWidth(window->width()); });
    QObject::connect(window->contentItem(), &QQuickItem::heightChanged, item, [item, window] { item->setHeight(window->height()); });
    window->show();
    return window;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // Qt would otherwise quit with the last window, cutting off a script that goes on after its
    // pages close. The connections at the end of main decide instead.
    app.setQuitOnLastWindowClosed(false);
    const auto options = parseHostOptions(app.arguments());
    if (!options)
        return 2;

    std::optional<QStringList> script;
    if (options->script) {
        script = ScriptDriver::readScript(*options->script);
        if (!script) {
            hostLine(u"host: cannot read the script "_qs + *options->script);
            return 2;
        }
    }

    std::optional<plivet::StartPageInfo> start;
    // Without a route this stays empty, and the launcher is shown further down.
    if (options->route)
        start = plivet::StartPageInfo{*options->route, options->params, u"1"_qs};
    if (options->apiBase)
        plivet::ApiSettings::setBaseAddress(*options->apiBase);

    // The native half of the media plugin, on the same process's channels.
    plivet::InProcessMessenger link;
    plivet::BinaryMessenger::setDefaultMessenger(&link.moduleSide());
    plivet::Platform::setAndroid(options->platformAndroid);
    plivet::setColorScheme(options->dark ? plivet::ColorScheme::Dark : plivet::ColorScheme::Light);
    plivet::setTextScale(options->textScale);
    plivet::setSafeAreaInsets(options->insets);
    plivet::setKeyboardInset(options->keyboardInset);
    // Without the option the module's own choice stands, which the launcher later asks for through
    // plivet::locale().
    if (options->locale)
        plivet::setLocale(*options->locale);
    // Declared after `link` and so destroyed before it: its destructor still has to take its
    // handlers off the link's host side.
    DesktopMediaHost media(link.hostSide(), {options->picturesDir.value_or(QString()), options->platformAndroid,
                                             options->cameraPhoto.value_or(QString()), {}, {}, options->photoAccess});

    DesktopHost host(options->size, start);
    plivet::setHostBridge(&host);
    // The album's whole selection, printed just before the close request that carries the
    // popped text.
    plivet::setAlbumSelectionListener([](const QString &uniqueId, const QStringList &paths) {
        plivet::Json list = plivet::Json::array();
        for (const QString &path : paths)
            list.push_back(path.toStdString());
        hostLine(u"host: album selection %1 %2"_qs.arg(uniqueId, QString::fromStdString(list.dump())));
    });

    // The launcher's items come from the module's engine, which the module frees when the
    // event loop ends: the launcher goes first.
    QQuickWindow *launcher = nullptr;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [&launcher] {
        delete launcher;
        launcher = nullptr;
    });

    // The module starts exactly as a phone's host starts it.
    plivet::main();

    if (!options->route) {
        launcher = showLauncher(&host, plivet::ApiSettings::baseAddress(), options->size);
        if (!launcher)
            return 2;
        host.addOwnWindow(launcher);
    }

    if (script) {
        auto *driver = new ScriptDriver(&host, *script, &app);
        QObject::connect(driver, &ScriptDriver::finished, &app, [&app](bool allHeld) {
            hostLine(allHeld ? u"host: script done, every expectation held"_qs
                             : u"host: script done, some expectations failed"_qs);
            // 0 and 1 tell how the script went; 2 is kept for a start that failed.
            app.exit(allHeld ? 0 : 1);
        });
        // Steps start once the start page had its turn to open.
        QMetaObject::invokeMethod(driver, [driver] { driver->start(); }, Qt::QueuedConnection);
    } else if (launcher) {
        // Closing a window hides it, so becoming invisible is the sign that the launcher was
        // closed.
        QObject::connect(launcher, &QWindow::visibleChanged, &app, [&app](bool visible) {
            if (!visible)
                app.quit();
        });
    } else {
        QObject::connect(&host, &DesktopHost::allContainersClosed, &app, &QGuiApplication::quit);
    }
    return app.exec();
}
