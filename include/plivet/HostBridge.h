#pragma once

#include <plivet/Export.h>
#include <plivet/Params.h>

#include <QString>

#include <functional>
#include <optional>

class QQuickItem;

namespace plivet {

// What the host says it is showing when the module asks for the start page.
struct StartPageInfo
{
    QString pageName; // the route: "prestige", "album", "comment_suggest" or "message_home"
    Params params;
    QString uniqueId;
};

// The host's half of the page-container bridge. A host implements it and hands it to
// plivet::setHostBridge before plivet::main(); the module never talks to the host any other
// way. Every call arrives on the module's thread (the thread of the application object).
class PLIVET_EXPORT HostBridge
{
public:
    virtual ~HostBridge() = default;

    // Answers (now or later, on the module's thread) which page the host is already showing, if any.
    // A named page is opened exactly as plivet::openPage would open it (showContainer follows,
    // the id is then open until the host releases it). Only the first call of `answer` counts;
    // later calls, and calls after the application's event loop has ended, are ignored.
    virtual void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) = 0;

    // Puts a freshly built container on screen: parent `container` into the host's scene
    // (setParentItem) and keep it sized to the native container. The item belongs to the
    // module for its whole life: the host never deletes it nor gives it a QObject parent.
    // plivet::releaseContainer(uniqueId) takes it out of the scene and frees it.
    virtual void showContainer(QQuickItem *container, const QString &uniqueId, const QString &pageName) = 0;

    // The page asks to be closed: take the native container off screen (with its animation),
    // then call plivet::releaseContainer(uniqueId). `result` is what the page's last pop
    // handed over; a plain close has none. Called once per container: once a page asked to
    // close, its later taps and backs are ignored until the host releases it.
    // `params` is the very object the host passed to openPage (the same pointer).
    virtual void closeContainer(const QString &uniqueId, const QString &pageName, const Params &params,
                                const std::optional<QString> &result) = 0;

    // The title of the page in a container, offered once it is shown and again whenever it
    // changes; a host may show it (window title, native navigation bar) or ignore it.
    virtual void setContainerTitle(const QString &uniqueId, const QString &title)
    {
        Q_UNUSED(uniqueId);
        Q_UNUSED(title);
    }
};

} // namespace plivet
