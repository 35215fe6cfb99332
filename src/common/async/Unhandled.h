#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <source_location>

namespace plivet {

// A failure that nobody awaits any more (thrown by a result handler, or by a coroutine whose
// task was dropped) would otherwise vanish with its task. It gets one console line instead:
// "UNHANDLED <what>: <the failure's text form>". The text forms of the module's failures name
// headers at most, never their values.
void reportUnhandled(const QString &what, const std::exception_ptr &error);

// What a console line calls the code at `where`: its qualified function name, without return
// type and parameters ("plivet::AlbumModel::initScanImages").
[[nodiscard]] QString codeName(const std::source_location &where);

// The one way to start a coroutine that nobody awaits (from a signal, a tap, a timer): it runs
// to its end on its own, and a failure that escapes it is reported as `what`.
void runDetached(QString what, QCoro::Task<> task);

} // namespace plivet
