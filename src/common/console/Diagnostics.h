#pragma once

#include <QLoggingCategory>
#include <QString>

namespace plivet {

// The module's own diagnostics, for a phone's log: public calls refused ("plivet"), pages that
// did not open ("plivet.bridge"), saved state that is not usable ("plivet.state"), failures
// nobody handled ("plivet.async"). Qt's message handler takes them
// to logcat on Android and to the unified log on iOS; a host filters them with
// QLoggingCategory::setFilterRules("plivet.*=false") like any Qt category.
Q_DECLARE_LOGGING_CATEGORY(lcPlivet)
Q_DECLARE_LOGGING_CATEGORY(lcBridge)
Q_DECLARE_LOGGING_CATEGORY(lcState)
Q_DECLARE_LOGGING_CATEGORY(lcAsync)

namespace Diagnostics {

// Prints `line` on the console sink, as the module always has, and logs it as a warning of
// `category`.
void warn(const QLoggingCategory &category, const QString &line);

} // namespace Diagnostics

} // namespace plivet
