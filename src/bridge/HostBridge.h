#pragma once

#include "common/json/Json.h"

#include <QString>

#include <functional>
#include <optional>

namespace plivet {

class PageContainer;

// What the host says it is showing when the module asks for the start page.
struct StartPageInfo
{
    QString pageName;
    Params params;
    QString uniqueId;
};

// The host's half of the page-container bridge. A native host (or the desktop reference
// host) implements it; the module never talks to the host any other way.
class HostBridge
{
public:
    virtual ~HostBridge() = default;

    // Answers (now or later) which page the host is already showing, if any.
    virtual void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) = 0;

    // Puts a freshly built container on screen. The module keeps owning it until the host
    // calls ContainerBridge::releaseContainer.
    virtual void showContainer(PageContainer *container) = 0;

    // Closes the native container (with its animation). `result` is what a last pop
    // handed over; a plain close has none. May be called more than once for one container.
    virtual void closeContainer(const QString &uniqueId, const QString &pageName, const Params &params,
                                const std::optional<QString> &result) = 0;

    // The title of the page in a container, offered once it is shown and again whenever it
    // changes; a host may show it (window title, native navigation bar) or ignore it.
    virtual void setContainerTitle(const QString &uniqueId, const QString &title) {}
};

} // namespace plivet
