#pragma once

// Figures of the benchmarks: medians, and the line that sets a figure beside its target.
// scripts/bench collects these lines into its closing table, so their form is fixed:
//   <what> <value><unit> (target <= <limit><unit>) met|missed

#include <QList>

#include <algorithm>
#include <cstdio>

namespace plivetbench {

inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

namespace detail {
inline bool report(const char *what, double value, const char *relation, double limit, const char *unit, bool met)
{
    std::printf("%-52s %8.2f%-3s (target %s %.2f%s) %s\n", what, value, unit, relation, limit, unit,
                met ? "met" : "missed");
    std::fflush(stdout);
    return met;
}
} // namespace detail

// Prints the figure against an upper limit; returns whether it is met.
inline bool reportAtMost(const char *what, double value, double limit, const char *unit)
{
    return detail::report(what, value, "<=", limit, unit, value <= limit);
}

// Prints the figure against a limit it must stay below; returns whether it is met.
inline bool reportBelow(const char *what, double value, double limit, const char *unit)
{
    return detail::report(what, value, "<", limit, unit, value < limit);
}

} // namespace plivetbench
