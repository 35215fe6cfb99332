#pragma once

#include <QMap>
#include <QString>

// Keeps track of the QObjects alive in the process, through Qt's own object hooks (the table
// that object inspectors hook into): every QObject constructor and destructor reports to it,
// on whatever thread it runs.
namespace plivetbench {

class LiveObjects
{
public:
    // Installs the hooks; false (and nothing installed) when this Qt's hook table is not the
    // layout this code knows.
    static bool install();
    [[nodiscard]] static long long count();
    // From now on, objects are remembered as made after the mark.
    static void mark();
    // The classes of the objects made after the mark that are still alive, with their numbers.
    [[nodiscard]] static QMap<QString, int> survivorsOfMark();
};

} // namespace plivetbench
