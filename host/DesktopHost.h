#pragma once

#include <plivet/HostBridge.h>

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>

#include <optional>
#include <vector>

namespace plivethost {

// The desktop's half of the page-container bridge: one window per page container, a
// closing animation before the window goes, and "host: " lines for what the host sees.
class DesktopHost : public QObject, public plivet::HostBridge
{
    Q_OBJECT
public:
    DesktopHost(QSize windowSize, std::optional<plivet::StartPageInfo> startPage, QObject *parent = nullptr);
    ~DesktopHost() override;

    // The host opens a route in a new container, as a native app does from its own UI.
    void openRoute(const QString &pageName, const plivet::Params &params);

    // The host closes the front container itself.
    void closeFront();

    // The id of the front container that is not closing; empty when there is none.
    [[nodiscard]] QString frontId() const;
    // A phone destroying and recreating the front view (rotation, detaching): its state is
    // saved, the container released and the route reopened under the same id with that state.
    void recreateFront();

    // The window the user looks at: the newest one still on screen (closing ones included).
    [[nodiscard]] QQuickWindow *frontWindow() const;
    void addOwnWindow(QQuickWindow *window); // the launcher
    [[nodiscard]] int openWindowCount() const;
    [[nodiscard]] QString nextUniqueId();

    void queryStartPage(std::function<void(std::optional<plivet::StartPageInfo>)> answer) override;
    void showContainer(QQuickItem *container, const QString &uniqueId, const QString &pageName) override;
    void closeContainer(const QString &uniqueId, const QString &pageName, const plivet::Params &params,
                        const std::optional<QString> &result) override;
    // The page's title becomes its window's title.
    void setContainerTitle(const QString &uniqueId, const QString &title) override;

Q_SIGNALS:
    void allContainersClosed();

private:
    struct Slot
    {
        QString uniqueId;
        QPointer<QQuickWindow> window;
        bool closing = false;
    };
    void animateClose(Slot &slot);
    Slot *slotFor(const QString &uniqueId);

    QSize m_windowSize;
    std::optional<plivet::StartPageInfo> m_startPage;
    std::vector<Slot> m_slots;
    std::vector<QPointer<QQuickWindow>> m_ownWindows;
    int m_lastId = 0;
    bool m_shuttingDown = false;
};

} // namespace plivethost
