/*
 * Measures two programs by running each as a child process and comparing medians. Each run notes
 * the clock, starts the child, waits for it to exit and looks for a FIRST_FRAME line in its
 * output; that line carries the child's own clock reading and its peak memory. One failed run ends
 * the whole measurement, and the caller's figures are then left as they were.
 */
#include "bench/start/WholeProcess.h"

#include "bench/support/BenchFigures.h"

#include <QDir>
#include <QProcess>

#include <cstdio>
#include <ctime>

namespace plivetbench {

namespace {

// The children print readings of this same system-wide clock, so subtracting across processes
// works, and a change of the wall time cannot disturb the result.
long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One run: milliseconds from just before the start to the first frame, and the peak in MiB.
bool runOnce(const QString &program, QList<double> &ms, QList<double> &peakMib)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Read before start(), so that creating and loading the process counts towards the figure.
    const long long started = monotonicNs();
    process.start(program, {});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(program), process.readAllStandardError().constData());
        return false;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3 && parts[0] == "FIRST_FRAME") {
            // With a start at 5000000000 ns and a frame at 5120000000 ns this appends 120 ms; a
            // peak of 102400 kB becomes 100 MiB.
            ms.append(double(parts[1].toLongLong() - started) / 1e6);
            peakMib.append(parts[2].toDouble() / 1024);
            return true;
        }
    }
    std::fprintf(stderr, "%s printed no first frame\n", qPrintable(program));
    return false;
}

} // namespace

bool measureWholeProcess(const QString &programDir, int pairs, WholeProcessFigures &figures)
{
    const QDir dir(programDir);
    const QString host = dir.filePath(u"plivet-process-host"_qs);
    const QString bare = dir.filePath(u"plivet-process-bare"_qs);
    QList<double> hostMs, bareMs, hostPeak, barePeak;
    // One unmeasured run each: the first start of a program reads its files from disk.
    if (!runOnce(bare, bareMs, barePeak) || !runOnce(host, hostMs, hostPeak))
        return false;
    // The warm-up samples must go, or the medians would include them.
    hostMs.clear(), bareMs.clear(), hostPeak.clear(), barePeak.clear();
    for (int i = 0; i < pairs; ++i) {
        if (!runOnce(bare, bareMs, barePeak) || !runOnce(host, hostMs, hostPeak))
            return false;
    }
    figures = {median(hostMs), median(bareMs), median(hostPeak), median(barePeak)};
    return true;
}

} // namespace plivetbench
