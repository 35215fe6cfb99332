// Time from opening the "prestige" route to the reputation list on screen, and to every
// visible badge picture on screen, against the local API server on 127.0.0.1.
//   bench_prestige_open [RUNS]     (run offscreen: QT_QPA_PLATFORM=offscreen)
// The first run starts with an empty badge cache; later runs find the badges cached.

#include "bench/support/BenchConsole.h"
#include "devserver/DevServer.h"
#include "app/PageRegistry.h"
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"
#include <plivet/ApiSettings.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Shows the pages in one window. Requests to close are ignored because main() releases each
// container itself, by the id it was opened with.
class WindowHost : public plivet::HostBridge
{
public:
    void queryStartPage(std::function<void(std::optional<plivet::StartPageInfo>)> answer) override
    {
        answer(std::nullopt);
    }
    void showContainer(QQuickItem *container, const QString &, const QString &) override
    {
        container->setParentItem(window.contentItem());
        container->setSize(window.size());
    }
    void closeContainer(const QString &, const QString &, const plivet::Params &, const std::optional<QString> &) override {}
    QQuickWindow window;
};

// Collects the items with that object name in the tree under `item`, itself included. An invisible
// item ends the search of its branch, so hidden items are left out.
QList<QQuickItem *> named(QQuickItem *item, const QString &name)
{
    QList<QQuickItem *> out;
    if (!item->isVisible())
        return out;
    if (item->objectName() == name)
        out << item;
    for (QQuickItem *child : item->childItems())
        out << named(child, name);
    return out;
}

// Runs the loop until `done` holds, then until the next frame is on screen; the time then.
double untilDrawn(QQuickWindow &window, const QElapsedTimer &clock, const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    bool swapped = false;
    auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    // A scene that no longer changes may draw no further frame, so one is asked for, after
    // connecting so that its signal is not missed.
    window.update();
    while (!swapped)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    // The slot refers to the local `swapped`, so it must not outlive this call.
    QObject::disconnect(connection);
    return double(clock.nsecsElapsed()) / 1e6;
}

// Sorts its own copy. An even count gives the upper of the two middle values: four values give
// index 2. An empty list gives 0.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir cache;
    // Points the cache at a new, empty folder before the application object exists, which lets the
    // first run start cold.
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    QGuiApplication app(argc, argv);
    const plivetbench::ConsoleLog console("bench_prestige_open");
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    plivet::dev::DevServer server({.port = 0, .storePath = cache.filePath(u"suggestions.jsonl"_qs)});
    if (!server.start()) {
        std::fprintf(stderr, "cannot start the API server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    plivet::ApiSettings::setBaseAddress(server.baseAddress());

    WindowHost host;
    host.window.resize(360, 640);
    host.window.show();
    plivet::ContainerBridge &bridge = plivet::ContainerBridge::instance();
    bridge.setHost(&host);
    bridge.registerPageBuilders(plivet::pageRegistry());

    const auto params = std::make_shared<plivet::Json>(plivet::Json{{"cookie", "k"}, {"userId", 7}});
    QList<double> listTimes;
    QList<double> badgeTimes;
    for (int run = 0; run < runs; ++run) {
        const QString id = QString::number(run);
        QElapsedTimer clock;
        clock.start();
        QPointer<plivet::PageContainer> container = bridge.openPage(u"prestige"_qs, params, id);
        QQuickItem *root = container->pageItem();
        const double list = untilDrawn(host.window, clock, [&] { return !named(root, u"reputationList"_qs).isEmpty(); });
        // The clock is not restarted, so this time also counts from the opening and includes the
        // wait for the list.
        const double badges = untilDrawn(host.window, clock, [&] {
            const QList<QQuickItem *> images = named(root, u"badgeImage"_qs);
            // all_of holds for an empty list, so at least one image is required first. A picture
            // that failed to load counts as finished too and cannot hold up the run.
            return !images.isEmpty() && std::all_of(images.begin(), images.end(), [](QQuickItem *image) {
                return image->property("status").toInt() != 2; // Loading
            });
        });
        std::printf("run %2d: list drawn %7.2f ms, visible badges drawn %7.2f ms\n", run + 1, list, badges);
        listTimes << list;
        badgeTimes << badges;
        bridge.releaseContainer(id);
        // No exec() loop is running, so processEvents() leaves deferred deletions alone and they
        // are sent by hand. The QPointer turns null once the container is destroyed, so the next
        // run starts without the old page.
        while (container)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5), QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::printf("first open (empty caches): list %.2f ms, badges %.2f ms\n", listTimes.first(), badgeTimes.first());
    // The first run is left out here: with the default 20 runs, mid(1) leaves 19 values and the
    // median is the one at index 9.
    if (runs > 1) {
        std::printf("median of the later %d opens: list %.2f ms, badges %.2f ms\n", runs - 1,
                    median(listTimes.mid(1)), median(badgeTimes.mid(1)));
    }
    return 0;
}
