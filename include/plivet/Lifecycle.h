#pragma once

#include <plivet/Export.h>

#include <QByteArray>
#include <QString>

namespace plivet {

// What a host passes on from the phone's own life cycle. Like every public call, these belong
// on the module's thread (the thread of the application object); a call from another thread is
// refused with a console line and returns the neutral value named below.

// What the page did with the system back.
enum class BackResult { // since 1.1
    Handled,   // the page dealt with it itself (a preview closed, ...); the container stays
    WillClose, // the page asks to be closed, exactly as its back control would (closeContainer follows)
    NoSuchPage // no open container has this id
};

// Forwards the system back gesture to the page in container `uniqueId`.
// Off the module's thread: WillClose, and nothing happens.
PLIVET_EXPORT BackResult handleBack(const QString &uniqueId); // since 1.1

// The host has hidden (or shown again) the container `uniqueId`. A hidden page stops its
// animations and timers; unknown ids are ignored.
PLIVET_EXPORT void setPageVisible(const QString &uniqueId, bool visible); // since 1.1

// The app went to the background (false) or came back (true). While in the background every
// page is stopped as if hidden, and network time-outs do not count the time spent there.
PLIVET_EXPORT void setAppActive(bool active); // since 1.1

// The system is short of memory: pictures held in memory are dropped (the disk cache stays);
// pages draw them again when they need them.
PLIVET_EXPORT void notifyMemoryWarning(); // since 1.1

// What the user sees on the page in container `uniqueId` (selection, directory, scroll
// position, rows, typed text), for a page recreated in this same process with the openPage
// overload that takes a saved state. The bytes stay in memory; the module never writes them
// anywhere. Empty for an unknown id and for a page with nothing to keep.
PLIVET_EXPORT QByteArray savePageState(const QString &uniqueId); // since 1.1

} // namespace plivet
