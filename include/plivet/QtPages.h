#pragma once

#include <plivet/Export.h>
#include <plivet/OpenPageError.h>

#include <QByteArray>
#include <QString>
#include <QVariantMap>

class QQuickItem;

namespace plivet {

class QtHostBridge;

// The page calls of <plivet/Pages.h> with a page's parameters as a QVariantMap, for hosts
// that do not compile against nlohmann_json (their CMake asks for the package's Core
// component alone). Same threads, same results, same refusals as there.
//
// How a map is read: a bool is a boolean; signed and unsigned integers of every width are
// integers; double and float are fractions, even when whole (2.0 stays 2.0, so a page that
// wants an integer refuses it as it refuses a JSON 2.0); QString is text; QStringList and
// QVariantList are lists; QVariantMap and QVariantHash are maps; a null or invalid QVariant
// is null, as an absent key. A value of any other type (QUrl, QDateTime, QByteArray, ...)
// is left out of what the page reads, with a console line that names its key; the map the
// host passed still comes back whole in QtHostBridge::closeContainer. Keys are read in
// QVariantMap's order (sorted), not in the order the host inserted them; no page depends on
// key order. There is no "no map" in this form: an empty map is an empty map.

// Hands the module the host's half of the bridge in its Qt form; call it before
// plivet::main(). Replaces a HostBridge set before, and the other way round.
PLIVET_EXPORT void setQtHostBridge(QtHostBridge *host); // since 1.2

// As plivet::openPage(QString, Params, QString) and its saved-state overload. Named apart from
// them (as setQtHostBridge is from setHostBridge) so that a call such as openPage(name, {}, id)
// or setHostBridge(nullptr) in a host written for 1.1 stays unambiguous.
PLIVET_EXPORT QQuickItem *openQtPage(const QString &pageName, const QVariantMap &params,
                                     const QString &uniqueId); // since 1.2
PLIVET_EXPORT QQuickItem *openQtPage(const QString &pageName, const QVariantMap &params, const QString &uniqueId,
                                     const QByteArray &savedState); // since 1.2

// The same call as in <plivet/Pages.h>, declared here too so that this header is enough.
PLIVET_EXPORT void releaseContainer(const QString &uniqueId);

} // namespace plivet
