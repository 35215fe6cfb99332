#pragma once

#include "bridge/HostBridge.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace plivet {
class PageContainer;
}

namespace plivet::test {

// The host's half for screen tests: shows each container in one 360x640 window and records
// what the module asks to close. It registers itself with the bridge and opens pages through
// the module's own route builders.
class ReputationScreenHost : public HostBridge
{
public:
    ReputationScreenHost();
    // Collects the engine's garbage: the JavaScript heap, which the leak checker cannot read,
    // may still hold texts of the pages shown, and they are freed only by a collection.
    ~ReputationScreenHost() override;

    void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) override;
    void showContainer(PageContainer *container) override;
    void closeContainer(const QString &uniqueId, const QString &pageName, const Params &params,
                        const std::optional<QString> &result) override;

    // Opens "prestige" with the parameter map (JSON text) in a new container.
    PageContainer *open(const QByteArray &paramsJson);
    // Removes the container as a host does (dispose, then free); true once it is freed.
    bool release(PageContainer *container);

    QQuickWindow window;
    QStringList closed;

private:
    int m_opened = 0;
};

// The visible items under `root` with that object name, in tree order.
[[nodiscard]] QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name);
[[nodiscard]] QQuickItem *itemNamed(QQuickItem *root, const QString &name);

// The texts of the toasts shown over the container, oldest first.
[[nodiscard]] QStringList toastTexts(const PageContainer *container);

} // namespace plivet::test
