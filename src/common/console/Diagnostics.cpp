/*
 * Sends a warning to the console sink in every case, and to Qt's logging only if the category has
 * warnings enabled, so filter rules silence just the second.
 */
#include "common/console/Diagnostics.h"

#include "common/console/Console.h"

namespace plivet {

Q_LOGGING_CATEGORY(lcPlivet, "plivet")
Q_LOGGING_CATEGORY(lcBridge, "plivet.bridge")
Q_LOGGING_CATEGORY(lcState, "plivet.state")
Q_LOGGING_CATEGORY(lcAsync, "plivet.async")

void Diagnostics::warn(const QLoggingCategory &category, const QString &line)
{
    Console::print(line);
    if (category.isWarningEnabled())
        QMessageLogger(nullptr, 0, nullptr, category.categoryName()).warning().noquote() << line;
}

} // namespace plivet
