#pragma once

#include <plivet/Export.h>
#include <plivet/OpenPageError.h>
#include <plivet/Params.h>

#include <QByteArray>
#include <QString>

class QQuickItem;

namespace plivet {

class HostBridge;

// The calls a host makes on the module's half of the page-container bridge. All of them
// belong on the module's thread (the thread of the application object); from another thread
// they are refused with a console line and return nullptr.

// Hands the module the host's half of the bridge; call it before plivet::main(). The host
// keeps ownership and keeps it alive for the life of the process.
PLIVET_EXPORT void setHostBridge(HostBridge *host);

// Builds the page of `pageName` (the route) with `params` in a new container, hands it to the
// host's showContainer and returns it. Returns nullptr, and shows nothing, when no route has
// that exact name, and when `uniqueId` names a container that is still open (the open page is
// left alone; release it before reusing its id); lastOpenPageError() says which. A page whose
// parameters have the wrong types opens as an error page.
// The module keeps `params` itself, never changes it and may read it while the page is open:
// treat it as read-only from here on.
PLIVET_EXPORT QQuickItem *openPage(const QString &pageName, const Params &params, const QString &uniqueId);

// The same, for a page the host recreates (its view was destroyed, the activity rotated): the
// page comes back as plivet::savePageState left it, without a new scan or fetch where the
// saved state suffices. State saved for another route, or bytes that are not a saved state,
// open the page as new, with a console line. Empty `savedState` opens it as new. The bytes are
// read as untrusted input: damaged, hostile or oversized ones open the page as new too.
PLIVET_EXPORT QQuickItem *openPage(const QString &pageName, const Params &params, const QString &uniqueId,
                                   const QByteArray &savedState); // since 1.1

// The host has taken the container off screen: the page is disposed and the item taken out of
// the host's scene at once, and the item is freed on a later turn of whichever event loop runs
// next (a nested one included). The host's window may go at any time after this returns.
// Unknown or already released ids are ignored.
PLIVET_EXPORT void releaseContainer(const QString &uniqueId);

} // namespace plivet
