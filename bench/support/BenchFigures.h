#pragma once

// Figures of the benchmarks: medians, and the line that sets a figure beside its target.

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

// Prints "<what>: <value><unit> (target <= <limit><unit>) met|missed"; returns whether it is met.
inline bool reportAtMost(const char *what, double value, double limit, const char *unit)
{
    const bool met = value <= limit;
    std::printf("%-44s %8.2f%-3s (target <= %.2f%s) %s\n", what, value, unit, limit, unit, met ? "met" : "MISSED");
    return met;
}

} // namespace plivetbench
