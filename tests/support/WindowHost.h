#pragma once

#include <plivet/HostBridge.h>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>

namespace plivet {
class PageContainer;
}

namespace plivet::test {

// A parameter map from JSON text; the text "none" stands for no map at all.
[[nodiscard]] Params paramsFrom(const QByteArray &json);

// The host's half for page tests: every container goes into one offscreen window of a phone's
// size, and every close request is recorded. Routes are the module's own page registry. On
// destruction it collects the freed pages (see collectFreedPages).
class WindowHost : public HostBridge
{
public:
    WindowHost();
    ~WindowHost() override;

    // Opens `route` in a new container, shows it and waits until the window is exposed.
    PageContainer *open(const QString &route, const Params &params);
    // The host removes the container, as after its closing animation; waits until it is freed.
    bool release(PageContainer *container);

    // Taps the middle of `item`.
    void tap(const QQuickItem *item);
    // Texts of the toasts now shown in the container's overlay, oldest first.
    [[nodiscard]] static QStringList toastTexts(const PageContainer *container);

    QQuickWindow window;
    QStringList closes; // container ids, one per close request

    void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) override;
    void showContainer(QQuickItem *container, const QString &, const QString &) override;
    void closeContainer(const QString &uniqueId, const QString &pageName, const Params &params,
                        const std::optional<QString> &result) override;

private:
    int m_lastId = 0;
};

// The visible items under `root` with that object name, in tree order.
[[nodiscard]] QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name);
[[nodiscard]] QQuickItem *itemNamed(QQuickItem *root, const QString &name);

} // namespace plivet::test
