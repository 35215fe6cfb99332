// A minimal host: opens one route of the module in one window and exits when the page asks
// to be closed.
//
//   plivet-minimal-host ROUTE [--params JSON] [--pictures DIR] [--api-base URL]
//                             [--tap TEXT] [--quit-when-shown]
//
// --tap taps the first visible item showing TEXT once the page is on screen, and
// --quit-when-shown ends the app after the page's first frame; both are for unattended runs.
#include "MediaHalf.h"
#include "OneWindowHost.h"

// The Qt-typed calls only: nothing here compiles against nlohmann_json.
#include <plivet/AlbumSelectionListener.h>
#include <plivet/ApiSettings.h>
#include <plivet/Entry.h>
#include <plivet/Platform.h>
#include <plivet/Version.h>

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTimer>

#include <cstdio>

namespace {

QQuickItem *visibleItemWithText(QQuickItem *item, const QString &text)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return nullptr;
    if (item->property("text").toString() == text)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = visibleItemWithText(child, text))
            return found;
    }
    return nullptr;
}

// Taps like a finger would, through the window's own event handling; false until the item exists.
bool tapText(QQuickWindow &window, const QString &text)
{
    QQuickItem *item = visibleItemWithText(window.contentItem(), text);
    if (!item)
        return false;
    std::printf("minimal-host: tapping %s\n", qPrintable(text));
    std::fflush(stdout);
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, at, window.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The headers say which release this host was built against; the library which one runs.
    std::printf("minimal-host: built against plivet %s, running with %s\n", PLIVET_VERSION_STRING, plivet::version());
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("route"), QStringLiteral("prestige, album, comment_suggest or message_home"));
    parser.addOption({QStringLiteral("params"), QStringLiteral("The page's parameter map as a JSON object."), QStringLiteral("json"), QStringLiteral("{}")});
    parser.addOption({QStringLiteral("pictures"), QStringLiteral("The folder the album shows."), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("api-base"), QStringLiteral("The app's API base address."), QStringLiteral("url")});
    parser.addOption({QStringLiteral("tap"), QStringLiteral("Tap the item showing this text once the page shows."), QStringLiteral("text")});
    parser.addOption({QStringLiteral("quit-when-shown"), QStringLiteral("Quit after the page's first frame.")});
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    // A JSON text read into Qt's types: the page reads the map's values as they stand (2 and 2.0
    // stay apart), in the map's own key order.
    const QJsonDocument json = QJsonDocument::fromJson(parser.value(QStringLiteral("params")).toUtf8());
    if (!json.isObject()) {
        std::fprintf(stderr, "minimal-host: --params must be a JSON object\n");
        return 2;
    }
    const QString route = parser.positionalArguments().constFirst();
    OneWindowHost host(route, json.object().toVariantMap(), QSize(360, 720));
    MediaHalf media(parser.value(QStringLiteral("pictures")));

    // Everything the module needs, before its entry point and the event loop.
    plivet::setQtHostBridge(&host);
    // An album page hands over its whole selection just before it asks to be closed.
    plivet::setAlbumSelectionListener([](const QString &uniqueId, const QStringList &paths) {
        const QByteArray list = QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Compact);
        std::printf("minimal-host: album selection of container %s: %s\n", qPrintable(uniqueId), list.constData());
        std::fflush(stdout);
    });
    plivet::BinaryMessenger::setDefaultMessenger(&media);
    plivet::Platform::setAndroid(false);
    if (parser.isSet(QStringLiteral("api-base")))
        plivet::ApiSettings::setBaseAddress(parser.value(QStringLiteral("api-base")));
    plivet::main();

    // Unattended runs: act once the page's first frame is out, and never hang.
    const QString tap = parser.value(QStringLiteral("tap"));
    const bool quitWhenShown = parser.isSet(QStringLiteral("quit-when-shown"));
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (tapText(host.window(), tap))
            poll.stop();
    });
    bool firstFrameSeen = false;
    QObject::connect(&host.window(), &QQuickWindow::frameSwapped, &app, [&] {
        if (firstFrameSeen)
            return;
        firstFrameSeen = true;
        std::printf("minimal-host: first frame of %s\n", qPrintable(route));
        std::fflush(stdout);
        if (!tap.isEmpty())
            poll.start();
        if (quitWhenShown) {
            QTimer::singleShot(0, &app, [] {
                plivet::releaseContainer(QStringLiteral("1"));
                QCoreApplication::quit();
            });
        }
    });
    if (!tap.isEmpty() || quitWhenShown) {
        QTimer::singleShot(30000, &app, [] {
            std::printf("minimal-host: gave up after 30 s\n");
            QCoreApplication::exit(4);
        });
    }
    return app.exec();
}
