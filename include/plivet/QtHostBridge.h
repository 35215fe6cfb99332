#pragma once

#include <plivet/Export.h>

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QQuickItem;

namespace plivet {

// The host's half of the page-container bridge with Qt's own types: the same calls as
// HostBridge (<plivet/HostBridge.h>), with a page's parameters as a QVariantMap instead of a
// JSON value, so a host that uses it never compiles against nlohmann_json. A host implements
// one of the two and hands it to plivet::setQtHostBridge (<plivet/QtPages.h>).

// What the host says it is showing when the module asks for the start page.
struct QtStartPageInfo // since 1.2
{
    QString pageName; // the route: "prestige", "album", "comment_suggest" or "message_home"
    QVariantMap params; // read as plivet::openQtPage reads it
    QString uniqueId;
};

class PLIVET_EXPORT QtHostBridge // since 1.2
{
public:
    virtual ~QtHostBridge() = default;

    // As HostBridge::queryStartPage.
    virtual void queryStartPage(std::function<void(std::optional<QtStartPageInfo>)> answer) = 0;

    // As HostBridge::showContainer.
    virtual void showContainer(QQuickItem *container, const QString &uniqueId, const QString &pageName) = 0;

    // As HostBridge::closeContainer; `params` is the map the host opened the page with,
    // exactly as it was passed (values the module left out included).
    virtual void closeContainer(const QString &uniqueId, const QString &pageName, const QVariantMap &params,
                                const std::optional<QString> &result) = 0;

    // As HostBridge::setContainerTitle.
    virtual void setContainerTitle(const QString &uniqueId, const QString &title)
    {
        Q_UNUSED(uniqueId);
        Q_UNUSED(title);
    }
};

} // namespace plivet
