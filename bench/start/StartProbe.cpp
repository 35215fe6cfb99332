#include "bench/start/StartProbe.h"

#include "bench/support/BenchConsole.h"

#include "host/DesktopHost.h"
#include "bridge/ContainerBridge.h"
#include "channel/InProcessMessenger.h"
#include "host/media/DesktopMediaHost.h"

#include <plivet/ApiSettings.h>
#include <plivet/Entry.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace plivetbench {

namespace {

constexpr QSize kWindowSize(360, 640);
constexpr int kFrameDeadlineMs = 20000;

// The one text of the bare window: Chinese, as on every page of the module, so both sides
// pay for the same font fallback.
constexpr const char *kBareQml = "import QtQuick\nText { text: \"消息\"; font.pixelSize: 16; color: \"#323232\" }\n";

// An API server on 127.0.0.1 that takes connections and never answers: the pages' first
// requests go out as usual, and no answer lands inside a measured interval.
class SilentApi
{
public:
    bool listen()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                socket->setParent(&m_server);
        });
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    [[nodiscard]] QString address() const { return u"http://127.0.0.1:%1"_qs.arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

void runLoopFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the loop until `window` has put its first frame on screen; the clock's time then
// (negative when no frame came).
double untilFirstFrame(QQuickWindow *window, const QElapsedTimer &clock)
{
    double at = -1;
    if (!window)
        return at;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&at, &clock] {
        if (at < 0)
            at = double(clock.nsecsElapsed()) / 1e6;
    });
    QElapsedTimer deadline;
    deadline.start();
    while (at < 0 && deadline.elapsed() < kFrameDeadlineMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    return at;
}

void printFigure(const char *name, double ms)
{
    std::printf("FIGURE %s %.3f\n", name, ms);
    std::fflush(stdout);
}

plivet::Params paramsFor(const QString &route, const QString &apiBase)
{
    if (route == u"prestige")
        return std::make_shared<plivet::Json>(plivet::Json{{"cookie", "bench"}, {"userId", 7}});
    if (route == u"album") {
        return std::make_shared<plivet::Json>(
            plivet::Json{{"needCamera", true}, {"maxCount", 9}, {"selectedPath", plivet::Json::array()}});
    }
    if (route == u"message_home")
        return std::make_shared<plivet::Json>(plivet::Json{{"Cookie", "bench"}, {"host", apiBase.toStdString()}});
    return std::make_shared<plivet::Json>(plivet::Json{{"Cookie", "bench"}});
}

// What every probe of the module stands on: an API server that never answers, an empty
// pictures folder behind the media channel, and the reference host the bridge reports to.
struct ProbeHost
{
    SilentApi api;
    QTemporaryDir pictures;
    plivet::InProcessMessenger link;
    std::unique_ptr<plivethost::DesktopMediaHost> media;
    std::unique_ptr<plivethost::DesktopHost> host;

    bool setUp()
    {
        if (!api.listen()) {
            std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
            return false;
        }
        plivet::ApiSettings::setBaseAddress(api.address());
        plivet::BinaryMessenger::setDefaultMessenger(&link.moduleSide());
        media = std::make_unique<plivethost::DesktopMediaHost>(
            link.hostSide(), plivethost::DesktopMediaHost::Options{pictures.path(), false, {}, {}, {}});
        host = std::make_unique<plivethost::DesktopHost>(kWindowSize, std::nullopt);
        plivet::ContainerBridge::instance().setHost(host.get());
        return true;
    }
};

// The module's route, opened as the reference host opens one: the host asks the bridge,
// the bridge hands the container to the host's showContainer, which puts it in a new window.
int probeRoute(const QString &route, int warmOpens)
{
    ProbeHost probe;
    if (!probe.setUp())
        return 1;
    plivethost::DesktopHost &host = *probe.host;
    plivet::ContainerBridge &bridge = plivet::ContainerBridge::instance();
    plivet::main();
    runLoopFor(50); // the start-page query has its turn

    const plivet::Params params = paramsFor(route, probe.api.address());
    for (int open = 0; open <= warmOpens; ++open) {
        QElapsedTimer clock;
        clock.start();
        if (!bridge.openPage(route, params, host.nextUniqueId())) {
            std::fprintf(stderr, "no page for route %s\n", qPrintable(route));
            return 1;
        }
        const double ms = untilFirstFrame(host.frontWindow(), clock);
        if (ms < 0) {
            std::fprintf(stderr, "no frame for route %s\n", qPrintable(route));
            return 1;
        }
        printFigure(open == 0 ? "cold" : "warm", ms);
        host.closeFront();
        while (host.openWindowCount() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        runLoopFor(30); // late work of the closed page stays out of the next interval
    }
    return 0;
}

// The host's own first window, shown right after start-up: with the module started just
// before (`withModule`) or not at all. What the module prepares on idle turns must not make
// this frame later.
int probeHostFirstFrame(bool withModule)
{
    ProbeHost probe;
    if (!probe.setUp())
        return 1;

    // The host starts the module first thing, so main()'s own work is inside the interval.
    QElapsedTimer clock;
    clock.start();
    if (withModule)
        plivet::main();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kBareQml, QUrl(u"host.qml"_qs));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    if (!item) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(kWindowSize);
    item->setParentItem(window.contentItem());
    window.show();
    const double ms = untilFirstFrame(&window, clock);
    if (ms < 0) {
        std::fprintf(stderr, "no frame for the host's window\n");
        return 1;
    }
    printFigure("cold", ms);
    runLoopFor(300); // the module's preparation runs to its end, outside the measure
    return 0;
}

// The same measure for a bare Qt Quick window with one text, made from QML by an engine
// that, like the module's, comes into being with the first window.
int probeBareWindow(int warmOpens)
{
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQmlComponent> component;
    for (int open = 0; open <= warmOpens; ++open) {
        QElapsedTimer clock;
        clock.start();
        if (!engine) {
            engine = std::make_unique<QQmlEngine>();
            component = std::make_unique<QQmlComponent>(engine.get());
            component->setData(kBareQml, QUrl(u"bare.qml"_qs));
        }
        auto *item = qobject_cast<QQuickItem *>(component->create());
        if (!item) {
            std::fprintf(stderr, "%s\n", qPrintable(component->errorString()));
            return 1;
        }
        auto window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::white);
        window->resize(kWindowSize);
        item->setParentItem(window->contentItem());
        window->show();
        const double ms = untilFirstFrame(window.get(), clock);
        if (ms < 0) {
            std::fprintf(stderr, "no frame for the bare window\n");
            return 1;
        }
        printFigure(open == 0 ? "cold" : "warm", ms);
        window.reset();
        delete item;
        runLoopFor(30);
    }
    return 0;
}

} // namespace

int runStartProbe(int &argc, char **argv, const QString &route, int warmOpens)
{
    // Empty caches, as at the first start after installation.
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    QGuiApplication app(argc, argv);
    const ConsoleLog console("bench_start", true);
    if (route == QLatin1String(kHostAlone) || route == QLatin1String(kHostWithModule))
        return probeHostFirstFrame(route == QLatin1String(kHostWithModule));
    return route == QLatin1String(kBareWindow) ? probeBareWindow(warmOpens) : probeRoute(route, warmOpens);
}

} // namespace plivetbench
