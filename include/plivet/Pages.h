#pragma once

#include <plivet/Params.h>

#include <QString>

class QQuickItem;

namespace plivet {

class HostBridge;

// The calls a host makes on the module's half of the page-container bridge. All of them
// belong on the UI thread.

// Hands the module the host's half of the bridge; call it before plivet::main(). The host
// keeps ownership and keeps it alive for the life of the process.
void setHostBridge(HostBridge *host);

// Builds the page of `pageName` with `params` in a new container, hands it to the host's
// showContainer and returns it. Returns nullptr when no route has that exact name, and when
// `uniqueId` names a container that is still open (the open page is left alone; release it
// before reusing its id). A page whose parameters have the wrong types opens as an error page.
QQuickItem *openPage(const QString &pageName, const Params &params, const QString &uniqueId);

// The host has taken the container off screen: the page is disposed and its items freed on a
// later turn. Unknown or already released ids are ignored.
void releaseContainer(const QString &uniqueId);

} // namespace plivet
