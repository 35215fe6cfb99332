// The album grid with 100 and with 100,000 pictures (1,000 folders), the native half answering
// the scan in pages as a phone's should: from the scan request to the grid's first frame and to
// the whole library in the folder list, and the longest the UI thread is busy with one event in
// between, from
// a tap on a picture to the frame that shows its mark, and one fling through the grid; then
// the resident memory; then the full-screen preview: from opening it far down the list to the
// frame that shows the picture, and one finger's swipe to the next picture. Pictures are real JPEG files (hard links to a few sources), shown
// through the real page, model and channel bytes, offscreen.
#include "album/page/AlbumModel.h"
#include "album/page/AlbumPage.h"
#include "app/PageRegistry.h"
#include "bridge/ContainerBridge.h"
#include <plivet/HostBridge.h>
#include "bridge/PageContainer.h"
#include "channel/ChannelCodec.h"
#include "channel/ChannelMessages.h"
#include "channel/InProcessMessenger.h"
#include "plugin/ScanPageReading.h"
#include "plugin/VessikPlivetPlugin.h"

#include "bench/support/BenchConsole.h"
#include "bench/support/BenchFigures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <tuple>
#include <vector>

using namespace plivet;
using plivetbench::reportAtMost;
using plivetbench::reportBelow;

namespace {

constexpr int kTaps = 15;

double threadCpuMs();

// Times every event the UI thread handles (the outermost dispatch only) while recording, and
// keeps the longest: while one event is handled, nothing else, no frame either, can happen.
// The block is the UI thread's own CPU time for the event, which does not grow when other
// processes take the machine's cores; the wall-clock time is kept beside it.
class TimedApplication : public QGuiApplication
{
public:
    using QGuiApplication::QGuiApplication;

    // Events dispatched at the depth this is called at are timed (the code that measures may
    // itself run inside an event's handler, with a loop of its own).
    void startRecording()
    {
        m_recording = true;
        m_recordedDepth = m_depth;
        m_timedEvents = 0;
        m_longestCpu = 0;
        m_longestWall = 0;
        m_longestWhat.clear();
    }
    void stopRecording() { m_recording = false; }
    [[nodiscard]] double longestCpuMs() const { return m_longestCpu; }
    [[nodiscard]] int timedEvents() const { return m_timedEvents; }
    [[nodiscard]] double longestWallMs() const { return double(m_longestWall) / 1e6; }
    [[nodiscard]] const QByteArray &longestWhat() const { return m_longestWhat; }

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!m_recording || m_depth != m_recordedDepth) {
            ++m_depth;
            const bool handled = QGuiApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        const QEvent::Type type = event->type(); // the event may be gone afterwards
        const char *receiverClass = receiver->metaObject()->className();
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadCpuMs();
        ++m_depth;
        const bool handled = QGuiApplication::notify(receiver, event);
        --m_depth;
        ++m_timedEvents;
        m_longestWall = std::max(m_longestWall, clock.nsecsElapsed());
        if (const double cpu = threadCpuMs() - cpuBefore; cpu > m_longestCpu) {
            m_longestCpu = cpu;
            m_longestWhat = QByteArray("event type ") + QByteArray::number(int(type)) + " to " + receiverClass;
        }
        return handled;
    }

private:
    bool m_recording = false;
    int m_depth = 0;
    int m_recordedDepth = 0;
    int m_timedEvents = 0;
    double m_longestCpu = 0;
    qint64 m_longestWall = 0;
    QByteArray m_longestWhat;
};

class BenchHost : public HostBridge
{
public:
    QQuickWindow window;
    BenchHost() { window.resize(360, 640); }
    void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) override { answer(std::nullopt); }
    void showContainer(QQuickItem *container, const QString &, const QString &) override
    {
        container->setParentItem(window.contentItem());
        container->setSize(window.size());
    }
    void closeContainer(const QString &, const QString &, const Params &, const std::optional<QString> &) override {}
};

// `count` picture files in `folders` folders, newest first, and the scan reply that lists
// them. The reply's bytes are written as they go, so the bench's own side leaves no large
// heap behind to blur the memory figure.
struct PictureLibrary
{
    QTemporaryDir dir;
    int count;
    int folders;

    PictureLibrary(int pictures, int folderCount) : count(pictures), folders(folderCount)
    {
        QStringList sources;
        for (int s = 0; s < 6; ++s) {
            QImage image(480, 360, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(s * 60, 150, 230));
            QPainter(&image).fillRect(40 * s, 60, 160, 160, QColor::fromHsv(s * 60 + 30, 200, 120));
            sources << dir.filePath(u"source%1.jpg"_qs.arg(s));
            image.save(sources.last(), "JPEG", 85);
        }
        for (int f = 0; f < folders; ++f)
            QDir(dir.path()).mkpath(folderName(f));
        for (int i = 0; i < count; ++i) {
            if (::link(QFile::encodeName(sources[i % sources.size()]).constData(), QFile::encodeName(file(i)).constData()) != 0)
                qFatal("cannot link %s", qPrintable(file(i)));
        }
    }

    [[nodiscard]] static QString folderName(int f) { return u"Folder%1"_qs.arg(f, 4, 10, QChar(u'0')); }
    [[nodiscard]] QString file(int i) const
    {
        return dir.filePath(folderName(i % folders) + u"/IMG_%1.jpg"_qs.arg(i, 6, 10, QChar(u'0')));
    }

    // A page of the paged scan answer: pictures [from, to) with their folders, built when the
    // module asks for it, as a phone's media query hands out rows.
    [[nodiscard]] QByteArray page(int from, int to) const
    {
        ChannelWriter out;
        out.writeByte(0); // a success envelope
        out.writeByte(ChannelWire::Map);
        out.writeLength(1);
        out.write(u"scanPage"_qs);
        out.writeByte(ChannelWire::Map);
        out.writeLength(3);
        out.write(u"scan"_qs);
        out.write(u"bench"_qs);
        out.write(u"pictures"_qs);
        out.writeByte(ChannelWire::List);
        out.writeLength(std::uint32_t(to - from));
        for (int i = from; i < to; ++i)
            out.write(ChannelValue::Map{{u"path"_qs, file(i)}, {u"size"_qs, std::int64_t(40'000 + i)}, {u"dir"_qs, folderName(i % folders)}});
        out.write(u"more"_qs);
        out.write(ChannelValue(to < count));
        QByteArray bytes = out.take();
        bytes.squeeze(); // as a platform channel hands them over: no spare room behind them
        return bytes;
    }
};

double ms(qint64 nanoseconds)
{
    return double(nanoseconds) / 1e6;
}

// The frames drawn while it is connected: the wall-clock interval from one frame to the next,
// and the UI thread's CPU time in that interval (its work for the frame: input, animation,
// layout, new delegates and, with the software renderer, the drawing). The offscreen window
// paces frames at 60 Hz, so an interval a fraction of a millisecond over the budget is the
// pacing timer's lateness; a frame whose work overruns the budget shows in the work figure.
class FrameRecorder
{
public:
    explicit FrameRecorder(QQuickWindow &window);
    ~FrameRecorder() { QObject::disconnect(m_connection); }
    FrameRecorder(const FrameRecorder &) = delete;
    FrameRecorder &operator=(const FrameRecorder &) = delete;

    // Stops recording. How many frames, their mean interval, their longest interval and their
    // longest work (ms); zeros when none were drawn.
    std::tuple<int, double, double, double> stop();

private:
    QMetaObject::Connection m_connection;
    QElapsedTimer m_clock;
    double m_cpuAt = 0;
    std::vector<double> m_intervals;
    std::vector<double> m_work;
};

// CPU time of this thread: the UI thread does the decoding, the model, the layout and (with
// the software renderer) the drawing, so this figure hardly depends on other load on the machine.
double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

FrameRecorder::FrameRecorder(QQuickWindow &window)
{
    m_connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [this] {
        const double cpu = threadCpuMs();
        if (m_clock.isValid()) {
            m_intervals.push_back(ms(m_clock.nsecsElapsed()));
            m_work.push_back(cpu - m_cpuAt);
        }
        m_clock.restart();
        m_cpuAt = cpu;
    });
}

std::tuple<int, double, double, double> FrameRecorder::stop()
{
    QObject::disconnect(m_connection);
    if (m_intervals.empty())
        return {0, 0.0, 0.0, 0.0};
    const double sum = std::accumulate(m_intervals.begin(), m_intervals.end(), 0.0);
    return {int(m_intervals.size()), sum / double(m_intervals.size()),
            *std::max_element(m_intervals.begin(), m_intervals.end()), *std::max_element(m_work.begin(), m_work.end())};
}

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Runs the event loop until `done` holds (checked on every frame and every 5 ms).
bool spin(QQuickWindow &window, const std::function<bool()> &done, int timeoutMs = 60000)
{
    QEventLoop loop;
    QTimer poll;
    poll.start(5);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] { if (done()) loop.quit(); });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] { if (done()) loop.quit(); });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!done())
        loop.exec();
    return done();
}

QQuickItem *cellAt(QQuickItem *grid, int row)
{
    const auto content = grid->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *child : content->childItems()) {
        if (child->objectName() == u"albumCell" && child->isVisible() && child->property("index").toInt() == row)
            return child;
    }
    return nullptr;
}

struct Figures
{
    double scanToFrame = 0;
    double scanToLibrary = 0;
    int pages = 0;
    double scanToFrameCpu = 0;
    double longestBlock = 0;
    double longestBlockWall = 0;
    QByteArray longestBlockWhat;
    double tap = 0;
    double tapCpu = 0;
    int flingFrames = 0;
    double flingMeanFrame = 0;
    double flingWorstFrame = 0;
    double flingWorstWork = 0;
    double flingMs = 0;
    double flingDistance = 0;
    double readReply = 0;
    double rssBeforeMb = 0;
    double rssMb = 0;
    double previewOpen = 0;
    double previewOpenCpu = 0;
    int swipeFrames = 0;
    double swipeMeanFrame = 0;
    double swipeWorstFrame = 0;
    double swipeWorstWork = 0;
    double swipeMs = 0;
};

constexpr int kPreviewOpens = 9;

QQuickItem *previewPicture(QQuickItem *page)
{
    QQuickItem *pager = page->findChild<QQuickItem *>(u"previewPager"_qs);
    const auto current = pager ? pager->property("currentItem").value<QQuickItem *>() : nullptr;
    return current ? current->findChild<QQuickItem *>(u"previewPicture"_qs) : nullptr;
}

// Opens the preview at pictures spread over the list (from the middle to the end), each timed
// to the frame that shows the decoded picture, and closes it again; then one swipe, timed per
// frame as the fling is.
void measurePreview(BenchHost &host, PageContainer *container, int count, Figures &figures)
{
    auto *page = qobject_cast<AlbumPage *>(container->page());
    AlbumState *state = page->state();
    QQuickItem *root = container->pageItem();
    std::vector<double> opens;
    std::vector<double> opensCpu;
    QElapsedTimer clock;
    for (int i = 0; i < kPreviewOpens; ++i) {
        const int picture = count / 2 + (count / 2 - 1) * i / (kPreviewOpens - 1);
        qint64 shownAt = -1;
        double shownCpu = 0;
        auto conn = QObject::connect(&host.window, &QQuickWindow::frameSwapped, [&] {
            QQuickItem *shown = previewPicture(root);
            if (shownAt < 0 && shown && shown->property("status").toInt() == 1) {
                shownAt = clock.nsecsElapsed();
                shownCpu = threadCpuMs();
            }
        });
        const double cpu = threadCpuMs();
        clock.restart();
        state->previewCell(state->grid()->rowOfPicture(picture));
        if (!spin(host.window, [&] { return shownAt >= 0; }))
            qFatal("the preview never showed picture %d", picture);
        QObject::disconnect(conn);
        opens.push_back(ms(shownAt));
        opensCpu.push_back(shownCpu - cpu);
        if (i + 1 < kPreviewOpens) {
            state->closePreview();
            QTest::qWait(50);
        }
    }
    figures.previewOpen = medianOf(opens);
    figures.previewOpenCpu = medianOf(opensCpu);
    QTest::qWait(300); // the neighbours decode

    state->closePreview();
    QTest::qWait(50);
    state->previewCell(state->grid()->rowOfPicture(count / 2));
    QTest::qWait(300);
    QQuickItem *pager = root->findChild<QQuickItem *>(u"previewPager"_qs);
    FrameRecorder frames(host.window);
    const int before = state->preview()->index();
    clock.restart();
    // A finger's swipe to the left: 240 px in 12 moves a frame apart, then the page settles.
    const QPoint from(300, 320);
    QTest::mousePress(&host.window, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 12; ++i) {
        QTest::qWait(16);
        QTest::mouseMove(&host.window, from - QPoint(20 * i, 0));
    }
    QTest::mouseRelease(&host.window, Qt::LeftButton, {}, from - QPoint(240, 0));
    spin(host.window, [&] { return !pager->property("moving").toBool(); });
    figures.swipeMs = ms(clock.nsecsElapsed());
    std::tie(figures.swipeFrames, figures.swipeMeanFrame, figures.swipeWorstFrame, figures.swipeWorstWork) = frames.stop();
    if (state->preview()->index() != before + 1)
        qFatal("the swipe went from picture %d to %d", before, state->preview()->index());
    state->closePreview();
}

double residentMb()
{
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

Figures run(TimedApplication &app, BenchHost &host, InProcessMessenger &link, int count, int folders, const QString &id)
{
    Figures figures;
    std::printf("preparing %d pictures in %d folders ...\n", count, folders);
    std::fflush(stdout);
    PictureLibrary library(count, folders);

    // The native half: the first page waits (so that the loading frame is on screen first);
    // each later page is built and sent as soon as it is asked for.
    BinaryMessenger::ReplyCallback pendingReply;
    int firstPageSize = 0;
    int sent = 0;
    link.hostSide().setMessageHandler(QString::fromLatin1(VessikPlivetPlugin::kChannelName),
                                      [&](const QByteArray &message, BinaryMessenger::ReplyCallback reply) {
                                          const MethodCall call = decodeMethodCall(message);
                                          const int size = int(call.arguments.value(u"pageSize")->toInt64());
                                          if (call.method == u"scan_image_picker") {
                                              firstPageSize = size;
                                              pendingReply = std::move(reply);
                                              return;
                                          }
                                          const int to = std::min(count, sent + size);
                                          reply(library.page(sent, to));
                                          sent = to;
                                          ++figures.pages;
                                      });

    PageContainer *container = ContainerBridge::instance().openPage(u"album"_qs, std::make_shared<Json>(Json::parse(R"({"maxCount":9})")), id);
    QQuickItem *grid = container->pageItem()->findChild<QQuickItem *>(u"albumGrid"_qs);
    AlbumModel *model = qobject_cast<AlbumPage *>(container->page())->model();
    spin(host.window, [&] { return bool(pendingReply); });
    QTest::qWait(300); // the loading frame is on screen
    figures.rssBeforeMb = residentMb();

    // The first frame that shows the grid's cells ends the first measure; the folder list
    // holding every picture ends the second. The software render loop runs on this thread, so
    // the frame signal arrives right after the frame.
    QElapsedTimer clock;
    qint64 firstFrame = -1;
    double firstFrameCpu = 0;
    auto frame = QObject::connect(&host.window, &QQuickWindow::frameSwapped, [&] {
        if (firstFrame < 0 && grid->isVisible() && cellAt(grid, 5)) {
            firstFrame = clock.nsecsElapsed();
            firstFrameCpu = threadCpuMs();
        }
    });
    const auto wholeLibrary = [&] { return !model->dirList().isEmpty() && model->dirList().first().picCount == count; };
    const double startCpu = threadCpuMs();
    clock.start();
    app.startRecording();
    // The request as the native half takes it up: it builds the first page and answers.
    sent = std::min(count, firstPageSize);
    pendingReply(library.page(0, sent));
    figures.pages = 1;
    spin(host.window, [&] { return firstFrame >= 0; });
    QObject::disconnect(frame);
    if (firstFrame < 0)
        qFatal("the grid never showed the first page");
    spin(host.window, wholeLibrary);
    figures.scanToLibrary = ms(clock.nsecsElapsed());
    app.stopRecording();
    if (app.timedEvents() == 0)
        qFatal("no event of the UI thread was timed between the scan request and the whole library");
    figures.longestBlock = app.longestCpuMs();
    figures.longestBlockWall = app.longestWallMs();
    figures.longestBlockWhat = app.longestWhat();
    if (!wholeLibrary() || !spin(host.window, [&] { return grid->property("count").toInt() == count + 2; }))
        qFatal("the grid never showed %d pictures", count);
    figures.scanToFrame = ms(firstFrame);
    figures.scanToFrameCpu = firstFrameCpu - startCpu;
    QTest::qWait(500); // the first pictures decode

    // Taps: each one toggles picture 3's mark; timed to the frame that shows it.
    std::vector<double> taps;
    std::vector<double> tapsCpu;
    for (int i = 0; i < kTaps; ++i) {
        QQuickItem *cell = cellAt(grid, 5);
        QQuickItem *mark = cell->findChild<QQuickItem *>(u"checkMark"_qs);
        const bool before = mark->property("checked").toBool();
        const QPoint at = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
        qint64 shownAt = -1;
        double shownCpu = 0;
        auto conn = QObject::connect(&host.window, &QQuickWindow::frameSwapped, [&] {
            if (shownAt < 0 && mark->property("checked").toBool() != before) {
                shownAt = clock.nsecsElapsed();
                shownCpu = threadCpuMs();
            }
        });
        const double tapCpu = threadCpuMs();
        clock.restart();
        QTest::mouseClick(&host.window, Qt::LeftButton, {}, at);
        spin(host.window, [&] { return shownAt >= 0; });
        taps.push_back(ms(shownAt));
        tapsCpu.push_back(shownCpu - tapCpu);
        QObject::disconnect(conn);
        QTest::qWait(50);
    }
    figures.tap = medianOf(taps);
    figures.tapCpu = medianOf(tapsCpu);

    // One fling from the top, as fast as the view allows.
    FrameRecorder frames(host.window);
    const qreal startY = grid->property("contentY").toReal();
    clock.restart();
    QMetaObject::invokeMethod(grid, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, -grid->property("maximumFlickVelocity").toReal()));
    spin(host.window, [&] { return clock.elapsed() > 100 && !grid->property("moving").toBool(); });
    figures.flingMs = ms(clock.nsecsElapsed());
    std::tie(figures.flingFrames, figures.flingMeanFrame, figures.flingWorstFrame, figures.flingWorstWork) = frames.stop();
    figures.flingDistance = grid->property("contentY").toReal() - startY;
    QTest::qWait(300);
    figures.rssMb = residentMb();
    measurePreview(host, container, count, figures);

    ContainerBridge::instance().releaseContainer(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(100);

    // What a pool thread spends on reading one later page (it runs beside the UI thread, which
    // only waits for its end).
    const QByteArray pageBytes = library.page(0, std::min(count, int(AlbumModel::kLaterPageSize)));
    const double before = threadCpuMs();
    [[maybe_unused]] const ScanAnswer page = readScanAnswer(pageBytes, 1);
    figures.readReply = threadCpuMs() - before;
    return figures;
}

void print(const char *label, int count, const Figures &f)
{
    std::printf("%s (%d pictures)\n", label, count);
    std::printf("  scan request -> first grid frame: %9.2f ms (UI thread CPU %.2f ms)\n", f.scanToFrame, f.scanToFrameCpu);
    std::printf("  scan request -> whole library in the folder list: %.2f ms (%d pages; a pool thread reads a "
                "page of %d in %.2f ms)\n", f.scanToLibrary, f.pages, int(AlbumModel::kLaterPageSize), f.readReply);
    std::printf("  longest UI-thread block in between: %.2f ms of UI thread CPU (%s); longest wall clock %.2f ms\n",
                f.longestBlock, f.longestBlockWhat.constData(), f.longestBlockWall);
    std::printf("  tap -> next frame (median of %d): %7.2f ms (UI thread CPU %.2f ms)\n", kTaps, f.tap, f.tapCpu);
    std::printf("  fling: %d frames in %.0f ms over %.0f px, mean frame %.2f ms, worst %.2f ms (its longest work %.2f ms)\n",
                f.flingFrames, f.flingMs, f.flingDistance, f.flingMeanFrame, f.flingWorstFrame, f.flingWorstWork);
    std::printf("  resident memory: %.1f MB before the scan reply, %.1f MB with the grid shown\n", f.rssBeforeMb, f.rssMb);
    std::printf("  preview open -> picture shown (median of %d, middle to end of the list): %.2f ms (UI thread CPU %.2f ms)\n",
                kPreviewOpens, f.previewOpen, f.previewOpenCpu);
    std::printf("  preview swipe: %d frames in %.0f ms, mean frame %.2f ms, worst %.2f ms (its longest work %.2f ms)\n",
                f.swipeFrames, f.swipeMs, f.swipeMeanFrame, f.swipeWorstFrame, f.swipeWorstWork);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    const plivetbench::ConsoleLog console("bench_album");

    InProcessMessenger link;
    BinaryMessenger::setDefaultMessenger(&link.moduleSide());
    BenchHost host;
    ContainerBridge::instance().setHost(&host);
    ContainerBridge::instance().registerPageBuilders({{u"album"_qs, buildAlbumPage}});
    host.window.show();
    if (!QTest::qWaitForWindowExposed(&host.window))
        qFatal("the window is not exposed");

    run(app, host, link, 100, 10, u"0"_qs); // warm-up: the first page compiles the grid's QML
    const Figures small = run(app, host, link, 100, 10, u"1"_qs);
    print("small", 100, small);
    const Figures large = run(app, host, link, 100000, 1000, u"2"_qs);
    print("large", 100000, large);

    const double scanRatio = large.scanToFrame / small.scanToFrame;
    const double tapRatio = large.tap / small.tap;
    std::printf("targets at 100,000 pictures against 100 (wall clock; UI thread CPU in brackets: %.2fx, tap %.2fx)\n",
                large.scanToFrameCpu / small.scanToFrameCpu, large.tapCpu / small.tapCpu);
    reportAtMost("album scan request -> first grid frame, 100k / 100", scanRatio, 1.5, "x");
    std::printf("  album scan request -> whole library in the folder list, 100k: %.0f ms (100: %.0f ms; no target)\n",
                large.scanToLibrary, small.scanToLibrary);
    reportAtMost("album longest UI-thread block to whole library, 100k", large.longestBlock, 12, "ms");
    reportAtMost("album longest UI-thread block to whole library, 100", small.longestBlock, 12, "ms");
    reportAtMost("album tap -> next frame, 100k / 100", tapRatio, 1.5, "x");
    reportAtMost("album resident memory with the grid, 100k / 100", large.rssMb / small.rssMb, 1.25, "x");
    std::printf("  preview open UI thread CPU: %.2fx\n", large.previewOpenCpu / small.previewOpenCpu);
    reportAtMost("album preview open -> picture shown, 100k / 100", large.previewOpen / small.previewOpen, 1.5, "x");
    // The budget is the work of a frame; a dropped frame shows as an interval of two.
    reportAtMost("album preview swipe longest frame work, 100k", large.swipeWorstWork, 1000.0 / 60, "ms");
    reportBelow("album preview swipe longest frame interval, 100k", large.swipeWorstFrame, 2000.0 / 60, "ms");
    std::printf("  fling mean frame: %.2fx (no target)\n", large.flingMeanFrame / small.flingMeanFrame);
    BinaryMessenger::setDefaultMessenger(nullptr);
    return 0;
}
