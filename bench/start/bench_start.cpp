// Start-up: the time from the host's open request to the first frame of each route, as the
// first page of a fresh process (cold) and as a later open in that process (warm), beside the
// same measure for a bare Qt Quick window with one text. Every cold figure needs a process
// of its own, so this program starts itself once per route and round. Last, the whole
// process: from its start to its first frame, a host with the module against a bare Qt Quick
// process (when PLIVET_BENCH_PROCESS_HOSTS names the folder of the two programs, see
// WholeProcess.h).
//   bench_start [ROUNDS [WARM_OPENS]]      (offscreen: QT_QPA_PLATFORM=offscreen)
//   bench_start --probe ROUTE WARM_OPENS   one measuring process (see StartProbe.h)

#include "bench/support/BenchConsole.h"
#include "bench/support/BenchFigures.h"
#include "bench/start/StartProbe.h"
#include "bench/start/WholeProcess.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>

#include <cstdio>
#include <cstring>

using namespace plivetbench;

namespace {

constexpr double kColdTargetFactor = 1.3;
constexpr double kWarmTargetMs = 10.0;
constexpr double kHostTargetFactor = 1.1;
constexpr int kHostProbesPerRound = 3;
constexpr double kWholeProcessTargetFactor = 1.15;
constexpr double kWholeProcessMemoryFactor = 1.1;
constexpr int kWholeProcessPairs = 15;
const QStringList kRoutes{u"prestige"_qs, u"album"_qs, u"comment_suggest"_qs, u"message_home"_qs};

struct Figures
{
    QList<double> cold;
    QList<double> warm;
};

bool probe(const QString &route, int warmOpens, Figures &into)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QCoreApplication::applicationFilePath(),
                  {u"--probe"_qs, route, QString::number(warmOpens)});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "probe %s failed:\n%s\n", qPrintable(route), process.readAllStandardError().constData());
        return false;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 3 || parts[0] != "FIGURE")
            continue;
        (parts[1] == "cold" ? into.cold : into.warm).append(parts[2].toDouble());
    }
    return !into.cold.isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--probe") == 0)
        return runStartProbe(argc, argv, QString::fromUtf8(argv[2]), std::max(0, atoi(argv[3])));

    QCoreApplication app(argc, argv);
    const ConsoleLog console("bench_start"); // the probes add their lines to it
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int warmOpens = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Rounds interleave the routes, so a busy moment of the machine spreads over all of them.
    QStringList targets{QString::fromLatin1(kBareWindow)};
    targets += kRoutes;
    // The host's first frame is one short probe, and the two sides differ by little: each
    // round takes it several times, so its median rests on more samples.
    for (int i = 0; i < kHostProbesPerRound; ++i)
        targets += {QString::fromLatin1(kHostAlone), QString::fromLatin1(kHostWithModule)};
    QHash<QString, Figures> figures;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &target : targets) {
            if (!probe(target, warmOpens, figures[target]))
                return 1;
        }
    }

    std::printf("start-up: open request -> first frame; cold: median of %d fresh processes, "
                "warm: median of %d later opens; host's first frame: median of %d processes each\n", rounds,
                rounds * warmOpens, rounds * kHostProbesPerRound);
    const double bareCold = median(figures[targets.first()].cold);
    std::printf("%-52s %8.2fms\n", "bare window, cold", bareCold);
    std::printf("%-52s %8.2fms\n", "bare window, warm", median(figures[targets.first()].warm));
    bool allMet = true;
    for (const QString &route : kRoutes) {
        const double cold = median(figures[route].cold);
        const double warm = median(figures[route].warm);
        std::printf("%-52s %8.2fms\n", qPrintable(route + u", cold"_qs), cold);
        allMet &= reportAtMost(qPrintable(route + u", cold / bare cold"_qs), cold / bareCold, kColdTargetFactor, "x");
        allMet &= reportAtMost(qPrintable(route + u", warm"_qs), warm, kWarmTargetMs, "ms");
    }
    const double hostAlone = median(figures[QString::fromLatin1(kHostAlone)].cold);
    const double hostWithModule = median(figures[QString::fromLatin1(kHostWithModule)].cold);
    std::printf("%-52s %8.2fms\n", "host's first frame, module not started", hostAlone);
    std::printf("%-52s %8.2fms\n", "host's first frame, module started before", hostWithModule);
    allMet &= reportAtMost("host's first frame, with / without the module", hostWithModule / hostAlone,
                           kHostTargetFactor, "x");

    const QString processHosts = qEnvironmentVariable("PLIVET_BENCH_PROCESS_HOSTS");
    if (processHosts.isEmpty()) {
        std::printf("whole process: not measured (PLIVET_BENCH_PROCESS_HOSTS is not set)\n");
    } else {
        WholeProcessFigures whole;
        if (!measureWholeProcess(processHosts, kWholeProcessPairs, whole))
            return 1;
        std::printf("whole process, start -> first frame: median of %d interleaved pairs\n", kWholeProcessPairs);
        std::printf("%-52s %8.2fms\n", "bare Qt Quick process, one text", whole.bareMs);
        std::printf("%-52s %8.2fms\n", "host with the module, comment_suggest", whole.hostMs);
        allMet &= reportAtMost("whole process, host / bare", whole.hostMs / whole.bareMs, kWholeProcessTargetFactor, "x");
        std::printf("%-52s %8.2fMiB\n", "bare Qt Quick process, peak resident", whole.barePeakMib);
        std::printf("%-52s %8.2fMiB\n", "host with the module, peak resident", whole.hostPeakMib);
        allMet &= reportAtMost("whole process peak memory, host / bare", whole.hostPeakMib / whole.barePeakMib,
                               kWholeProcessMemoryFactor, "x");
    }
    std::printf("start-up targets: %s\n", allMet ? "all met" : "some missed");
    return 0;
}
