#pragma once

// The whole process's start: from the moment a process is started to its first frame, a host
// linking the installed module and opening comment_suggest against a bare Qt Quick process
// showing one text. Both programs are built outside the tree against the installed package
// (bench/start/process); scripts/bench builds them and names their folder in
// PLIVET_BENCH_PROCESS_HOSTS.

#include <QString>

namespace plivetbench {

struct WholeProcessFigures
{
    double hostMs = 0;
    double bareMs = 0;
    double hostPeakMib = 0;
    double barePeakMib = 0;
};

// Runs `pairs` interleaved pairs (bare, then host) and takes the medians; false when a process
// could not be run or did not report its first frame.
bool measureWholeProcess(const QString &programDir, int pairs, WholeProcessFigures &figures);

} // namespace plivetbench
