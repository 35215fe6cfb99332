#pragma once

#include <plivet/Params.h>

#include <QString>

#include <functional>
#include <optional>

class QQuickItem;

namespace plivet {

// What the host says it is showing when the module asks for the start page.
struct StartPageInfo
{
    QString pageName;
    Params params;
    QString uniqueId;
};

// The host's half of the page-container bridge. A host implements it and hands it to
// plivet::setHostBridge before plivet::main(); the module never talks to the host any other
// way. Every call arrives on the UI thread.
class HostBridge
{
public:
    virtual ~HostBridge() = default;

    // Answers (now or later, on the UI thread) which page the host is already showing, if any.
    virtual void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) = 0;

    // Puts a freshly built container on screen: parent `container` into the host's scene and
    // keep it sized to the native container. The module keeps owning the item until the host
    // calls plivet::releaseContainer(uniqueId).
    virtual void showContainer(QQuickItem *container, const QString &uniqueId, const QString &pageName) = 0;

    // The page asks to be closed: take the native container off screen (with its animation),
    // then call plivet::releaseContainer(uniqueId). `result` is what the page's last pop
    // handed over; a plain close has none. May be called more than once for one container.
    virtual void closeContainer(const QString &uniqueId, const QString &pageName, const Params &params,
                                const std::optional<QString> &result) = 0;
};

} // namespace plivet
