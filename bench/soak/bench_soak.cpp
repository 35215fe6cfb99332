// Soak: opens and closes every route many times through the public host calls, against the
// local API server on 127.0.0.1 and a pictures folder of real image files, and compares the
// resident memory after a warm-up with the same figure at the end. The live QObject count is
// read from snapshots over the second half of the run: Qt's scene graph keeps objects per picture
// drawn (texture factories, software pixmap textures), and how many it holds at one moment is
// chance, so the medians of the snapshots of the third and the last quarter are compared; a
// leak grows between them, a cache only wavers. It names the classes of the objects made in the
// second half that are still alive.
//   bench_soak [ROUNDS [ROUTE...]]   (200 rounds of every route by default; run offscreen:
//                                      QT_QPA_PLATFORM=offscreen)
// Both sets of figures are taken after a collection of the QML engine's script heap and after
// giving freed heap pages back to the system, so the growth is what is still held, not what a
// collector or the allocator would free or keep cached.

#include "bench/support/BenchConsole.h"
#include "bench/support/BenchFigures.h"
#include "devserver/DevServer.h"
#include "bench/soak/LiveObjects.h"
#include "host/media/DesktopMediaHost.h"

#include "bridge/ContainerBridge.h"
#include "channel/InProcessMessenger.h"
#include <plivet/Plivet.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The host's half of the bridge: one window; a page that asks to close is released.
class SoakHost : public plivet::HostBridge
{
public:
    SoakHost()
    {
        window.resize(360, 640);
        window.show();
    }
    void queryStartPage(std::function<void(std::optional<plivet::StartPageInfo>)> answer) override
    {
        answer(std::nullopt);
    }
    void showContainer(QQuickItem *container, const QString &, const QString &) override
    {
        container->setParentItem(window.contentItem());
        container->setSize(window.size());
    }
    void closeContainer(const QString &uniqueId, const QString &, const plivet::Params &,
                        const std::optional<QString> &) override
    {
        plivet::releaseContainer(uniqueId);
    }
    QQuickWindow window;
};

bool hasVisible(QQuickItem *item, const QString &name)
{
    if (!item->isVisible())
        return false;
    if (item->objectName() == name)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem *child) { return hasVisible(child, name); });
}

// Pictures in two folders, real PNG and JPEG files.
bool writePictures(const QString &root)
{
    int index = 0;
    for (const QString &folder : {u"Camera"_qs, u"旅行"_qs}) {
        if (!QDir().mkpath(root + u'/' + folder))
            return false;
        for (int i = 0; i < 6; ++i, ++index) {
            QImage image(320, 240, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(index * 29 % 360, 160, 220));
            QPainter(&image).drawText(image.rect(), Qt::AlignCenter, QString::number(index));
            const QString file = u"%1/%2/picture_%3.%4"_qs.arg(root, folder).arg(index).arg(i % 2 ? u"png"_qs : u"jpg"_qs);
            if (!image.save(file))
                return false;
        }
    }
    return true;
}

long long residentKiB()
{
    malloc_trim(0);
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

void runFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct Route
{
    QString name;
    plivet::Params params;
    QString shownWhen; // the object name of the item that shows the page's data is on screen
};

} // namespace

int main(int argc, char **argv)
{
    const bool hooked = plivetbench::LiveObjects::install();
    QTemporaryDir scratch;
    qputenv("XDG_CACHE_HOME", scratch.filePath(u"cache"_qs).toUtf8());
    QGuiApplication app(argc, argv);
    const plivetbench::ConsoleLog console("bench_soak");
    const int rounds = argc > 1 ? std::max(2, atoi(argv[1])) : 200;
    const int warmUpRounds = std::max(1, rounds / 20);
    const int snapshotEvery = std::max(1, rounds / 40);

    plivet::dev::DevServer server({.port = 0, .storePath = scratch.filePath(u"suggestions.jsonl"_qs)});
    if (!server.start() || !writePictures(scratch.filePath(u"pictures"_qs))) {
        std::fprintf(stderr, "cannot start the API server or write the pictures\n");
        return 1;
    }

    SoakHost host;
    plivet::InProcessMessenger link;
    plivethost::DesktopMediaHost media(link.hostSide(), {.picturesDir = scratch.filePath(u"pictures"_qs)});
    plivet::setHostBridge(&host);
    plivet::BinaryMessenger::setDefaultMessenger(&link.moduleSide());
    plivet::Platform::setAndroid(false);
    plivet::ApiSettings::setBaseAddress(server.baseAddress());
    plivet::main();

    const auto map = [](plivet::Json json) { return std::make_shared<plivet::Json>(std::move(json)); };
    QList<Route> routes = {
        {u"prestige"_qs, map({{"cookie", "soak"}, {"userId", 7}}), u"reputationList"_qs},
        {u"album"_qs, map({{"maxCount", 9}}), u"pictureTile"_qs},
        {u"message_home"_qs, map({{"host", server.baseAddress().toStdString()}, {"Cookie", "soak"}}), u"senderText"_qs},
        {u"comment_suggest"_qs, map(plivet::Json::object()), u"submitButton"_qs},
    };
    const QStringList only = app.arguments().mid(2);
    if (!only.isEmpty())
        routes.removeIf([&](const Route &route) { return !only.contains(route.name); });

    long long warmKiB = 0;
    QList<double> thirdQuarter;
    QList<double> lastQuarter;
    int unsettled = 0;
    QElapsedTimer total;
    total.start();
    for (int round = 0; round < rounds; ++round) {
        for (const Route &route : routes) {
            const QString id = u"%1-%2"_qs.arg(route.name).arg(round);
            QPointer<QQuickItem> container = plivet::openPage(route.name, route.params, id);
            if (!container) {
                std::fprintf(stderr, "%s did not open\n", qPrintable(route.name));
                return 1;
            }
            QElapsedTimer waited;
            waited.start();
            while (container && !hasVisible(container, route.shownWhen) && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            if (!container || !hasVisible(container, route.shownWhen))
                ++unsettled;
            plivet::releaseContainer(id);
            while (container) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
        const int done = round + 1;
        const bool late = 2 * done > rounds && (done % snapshotEvery == 0 || done == rounds);
        if (done == warmUpRounds || late) {
            runFor(300); // late answers, image loads and deferred deletions settle
            // What only the script heap still points to goes at the engine's next collection;
            // count what outlives one.
            plivet::ContainerBridge::instance().engine()->collectGarbage();
            runFor(100);
            const long long kib = residentKiB();
            const long long objects = plivetbench::LiveObjects::count();
            std::printf("after %3d rounds of %lld routes: resident %8.2f MB, live QObjects %lld\n", done,
                        static_cast<long long>(routes.size()), double(kib) / 1024, hooked ? objects : -1);
            if (done == warmUpRounds)
                warmKiB = kib;
            if (late) {
                if (thirdQuarter.isEmpty())
                    plivetbench::LiveObjects::mark();
                (4 * done <= 3 * rounds ? thirdQuarter : lastQuarter).append(double(objects));
            }
        }
    }
    std::printf("%d opens in %.1f s, %d of them not settled within 5 s\n", rounds * int(routes.size()),
                double(total.elapsed()) / 1000, unsettled);
    const long long endKiB = residentKiB();
    plivetbench::reportAtMost("resident memory growth after warm-up",
                                                     double(endKiB - warmKiB) / 1024, 2.0, "MB");
    if (!hooked) {
        std::printf("live QObjects: not counted (this Qt's hook table is not the known layout)\n");
        return 0;
    }
    // A leak of one object in 50 opens adds about 4 between the two medians of 200 rounds.
    plivetbench::reportAtMost("live QObjects, last quarter above the third",
                              plivetbench::median(lastQuarter) - plivetbench::median(thirdQuarter), 4, "");
    const QMap<QString, int> survivors = plivetbench::LiveObjects::survivorsOfMark();
    for (auto it = survivors.begin(); it != survivors.end(); ++it)
        std::printf("  made in the second half and still alive: %4d %s\n", it.value(), qPrintable(it.key()));
    return 0;
}
