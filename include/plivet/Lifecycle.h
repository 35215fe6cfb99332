#pragma once

#include <plivet/Export.h>

#include <QByteArray>
#include <QString>

#include <functional>

namespace plivet {

// What a host passes on from the phone's own life cycle. Like every public call, these belong
// on the module's thread (the thread of the application object); a call from another thread is
// refused with a console line and returns the neutral value named below.

// What the page did with the system back.
enum class BackResult { // since 1.1
    Handled,   // the page dealt with it itself (a preview closed, ...); the container stays
    WillClose, // the page asks to be closed, exactly as its back control would (closeContainer follows)
    NoSuchPage, // no open container has this id
    Refused     // since 1.2: called off the module's thread; nothing happened
};

// Forwards the system back gesture to the page in container `uniqueId`. A page that has
// already asked to close (its closeContainer was sent) answers WillClose and does nothing
// more: one close per page. Off the module's thread: Refused, and nothing happens.
PLIVET_EXPORT BackResult handleBack(const QString &uniqueId); // since 1.1

// What handleBack(uniqueId) would do now, without doing it: Handled while the page would take
// the back itself (the album's preview is open), WillClose while it would close, NoSuchPage,
// or Refused off the module's thread. A host sets its own back handling from it (Android's
// OnBackPressedCallback enabled, iOS's interactive pop allowed).
[[nodiscard]] PLIVET_EXPORT BackResult predictBack(const QString &uniqueId); // since 1.2

// Called on the module's thread with predictBack's new answer whenever it changes for an open
// page (the album's preview opens or closes), and once for each page as it is shown, right
// after showContainer. Never called for NoSuchPage or Refused. An empty listener removes it;
// the host keeps whatever it captures alive while it is set.
using BackPredictionListener = std::function<void(const QString &uniqueId, BackResult predicted)>; // since 1.2
PLIVET_EXPORT void setBackPredictionListener(BackPredictionListener listener); // since 1.2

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
// anywhere. Empty for an unknown id and for a page with nothing to keep (the reputation page,
// an error page); openPage with empty bytes opens the page as new.
PLIVET_EXPORT QByteArray savePageState(const QString &uniqueId); // since 1.1

} // namespace plivet
