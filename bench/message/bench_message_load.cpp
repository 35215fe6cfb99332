// Load-more on the message page through 10,000 messages, 20 per page, against the local API
// server on 127.0.0.1: the frame time of a load-more (from the rows' insertion to the frame
// that shows the list after it) from the first page to the last.
//   bench_message_load [MESSAGES]     (runs offscreen)
// Before each load the list is scrolled to its end, as a user who pulls up would have it.
// What grows with the row count is read from a least-squares line through every load's time:
// its value at the last page against its value at the first. The pages differ from each other
// (rows of other kinds, an avatar that loads), so a median of a few pages at each end moves by
// ±30 % from run to run; the line is steadier, but a machine that slows down in the middle of
// the run still tilts it (the means of each fifth, printed too, show such a step).
#include "bench/support/BenchConsole.h"
#include "bench/support/BenchFigures.h"
#include "devserver/DevServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowHost.h"
#include "bridge/PageContainer.h"
#include "message/home/MessageHomePage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>

#include <algorithm>
#include <numeric>
#include <cstdio>
#include <vector>

#include <ctime>

using namespace plivet;

namespace {

constexpr int kSampled = 15;        // pages measured at each end
constexpr double kTargetRatio = 1.2;

// CPU time of the calling (UI) thread: unlike wall time, hardly moved by other processes.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The least-squares line through (load number, time): its value at the last load against its
// value at the first.
double fittedLastToFirst(const std::vector<double> &times)
{
    const auto n = double(times.size());
    const double meanX = (n - 1) / 2;
    const double meanY = std::accumulate(times.begin(), times.end(), 0.0) / n;
    double covariance = 0;
    double variance = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        covariance += (double(i) - meanX) * (times[i] - meanY);
        variance += (double(i) - meanX) * (double(i) - meanX);
    }
    const double slope = covariance / variance;
    const double first = meanY - slope * meanX;
    return (first + slope * (n - 1)) / first;
}

// The mean time of each fifth of the loads, first to last.
void printFifths(const char *what, const std::vector<double> &times)
{
    std::printf("  %s, mean of each fifth of the loads:", what);
    const size_t fifth = times.size() / 5;
    for (size_t part = 0; part < 5; ++part) {
        const auto begin = times.begin() + std::ptrdiff_t(part * fifth);
        const auto end = part == 4 ? times.end() : begin + std::ptrdiff_t(fifth);
        std::printf(" %.2f", std::accumulate(begin, end, 0.0) / double(end - begin));
    }
    std::printf(" ms\n");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const plivetbench::ConsoleLog console("bench_message_load");
    const int messages = argc > 1 ? std::max(100, atoi(argv[1])) : 10000;

    dev::DevServer server({.port = 0, .storePath = QDir::temp().filePath(u"plivet-bench-store.jsonl"_qs),
                           .messageCount = messages});
    if (!server.start()) {
        std::fprintf(stderr, "cannot start the API server: %s\n", qPrintable(server.errorString()));
        return 1;
    }
    test::WindowHost host;
    const auto params = std::make_shared<Json>(Json{{"Cookie", "bench"}, {"host", toStd(server.baseAddress())}});
    PageContainer *container = host.open(u"message_home"_qs, params);
    auto *page = container ? qobject_cast<MessageHomePage *>(container->page()) : nullptr;
    QQuickItem *list = container ? container->findChild<QQuickItem *>(u"message-list"_qs) : nullptr;
    if (!page || !list) {
        std::fprintf(stderr, "the message page did not open\n");
        return 1;
    }
    message::MessageHomePageState *state = page->state();
    RefreshController *controller = state->pullController();
    MessageListModel *rows = state->rows();
    if (!test::waitUntil([&] { return rows->rowCount() > 0 && controller->headerState() == RefreshController::HeaderState::Idle; }, 20000)) {
        std::fprintf(stderr, "the first refresh did not end\n");
        return 1;
    }

    // Each load: the rows go in, then one frame is drawn (layout, new delegates, rendering).
    QElapsedTimer frame;
    double frameCpuStart = 0;
    std::vector<double> frameMs;
    std::vector<double> frameCpuMs;
    bool inserted = false;
    QObject::connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, rows, [&] {
        frameCpuStart = threadCpuMs();
        frame.start();
    });
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, rows, [&] {
        (void)host.window.grabWindow();
        frameMs.push_back(double(frame.nsecsElapsed()) / 1e6);
        frameCpuMs.push_back(threadCpuMs() - frameCpuStart);
        inserted = true;
    });

    QElapsedTimer total;
    total.start();
    while (controller->footerState() != RefreshController::FooterState::NoMore) {
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        (void)host.window.grabWindow();
        inserted = false;
        const qsizetype before = rows->rowCount();
        controller->dragStarted();
        controller->setOverscroll(0, RefreshController::defaultFooterTrigger + 20);
        controller->dragReleased();
        if (!test::waitUntil([&] { return inserted && controller->footerState() != RefreshController::FooterState::Loading; }, 20000)
            || rows->rowCount() <= before) {
            std::fprintf(stderr, "load of page %d failed\n", state->page());
            return 1;
        }
    }
    const double seconds = double(total.elapsed()) / 1000;

    if (int(frameMs.size()) < 2 * kSampled) {
        std::fprintf(stderr, "too few pages (%zu)\n", frameMs.size());
        return 1;
    }
    const double first = median({frameMs.begin(), frameMs.begin() + kSampled});
    const double last = median({frameMs.end() - kSampled, frameMs.end()});
    std::printf("message load-more: %d rows in %zu loads (%.1f s)\n", rows->rowCount(), frameMs.size(), seconds);
    const double firstCpu = median({frameCpuMs.begin(), frameCpuMs.begin() + kSampled});
    const double lastCpu = median({frameCpuMs.end() - kSampled, frameCpuMs.end()});
    std::printf("  frame time, median of the first %d pages: %.2f ms (UI-thread CPU %.2f ms)\n", kSampled, first, firstCpu);
    std::printf("  frame time, median of the last %d pages:  %.2f ms (UI-thread CPU %.2f ms)\n", kSampled, last, lastCpu);
    printFifths("frame time", frameMs);
    printFifths("UI-thread CPU", frameCpuMs);
    plivetbench::reportAtMost("message load-more UI-thread CPU, last page / first page (line)",
                              fittedLastToFirst(frameCpuMs), kTargetRatio, "x");
    plivetbench::reportAtMost("message load-more frame, last page / first page (line)", fittedLastToFirst(frameMs),
                              kTargetRatio, "x");
    host.release(container);
    return 0;
}
