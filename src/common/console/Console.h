#pragma once

#include <QString>

namespace plivet {

// The one sink for the module's console lines. Lines go to standard output, one per call,
// flushed at once, and then to the line receiver if one is set (tests capture lines so).
class Console
{
public:
    using LineReceiver = void (*)(const QString &line);

    static void print(const QString &line);

    // Sets the receiver that gets every line after standard output (nullptr: none) and
    // returns the one it replaces, so that the caller can put it back.
    static LineReceiver setLineReceiver(LineReceiver receiver);
};

} // namespace plivet
