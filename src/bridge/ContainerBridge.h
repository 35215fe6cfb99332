#pragma once

#include <plivet/HostBridge.h>
#include <plivet/Lifecycle.h>
#include <plivet/Pages.h>
#include "common/json/Json.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace plivet {

class Page;
class PageContainer;

// What a page will hand back when it is popped; filled by Navigator::pop.
using PendingResult = std::shared_ptr<std::optional<QString>>;

using PageBuilder = std::function<std::unique_ptr<Page>(const QString &pageName, const Params &params,
                                                        const QString &uniqueId)>;
using RoutePushedObserver = std::function<void(const QString &pageName, const QString &uniqueId,
                                               const Params &params, Page *route, const PendingResult &result)>;

// The module's half of the page-container bridge: one per process. The host calls openPage
// and releaseContainer; pages call closePage and Navigator::pop.
class ContainerBridge : public QObject
{
    Q_OBJECT
public:
    static ContainerBridge &instance();

    // The host's half; set by the host before the module starts.
    void setHost(HostBridge *host) { m_host = host; }
    [[nodiscard]] HostBridge *host() const { return m_host; }

    // The engine every page's QML is made with. A host may hand in its own before start-up.
    [[nodiscard]] QQmlEngine *engine();
    void setEngine(QQmlEngine *engine);
    static void prepareEngine(QQmlEngine *engine);

    // Makes the engine and compiles the QML of `sources` on idle turns after start-up, so the
    // first open of each page only has to make its items. Opening a page before then does
    // what is left of it on the spot.
    void prepareAhead(const QList<QUrl> &sources);

    void registerPageBuilders(std::vector<std::pair<QString, PageBuilder>> builders);
    [[nodiscard]] bool hasBuilder(const QString &pageName) const;

    // Installed by the root application object: called after each page is pushed.
    void setRoutePushedObserver(RoutePushedObserver observer) { m_observer = std::move(observer); }

    // Asks the host which page it shows and opens it when it names one, as openPage would;
    // does not wait. Only the first answer counts, and none after the event loop has ended.
    void openStartPage();

    // Builds the page for `pageName` in a new container and hands it to the host. Returns
    // nullptr when no builder is registered under that exact name, and when `uniqueId` is
    // still open (that page is left alone); lastOpenError() then says which. A builder that
    // fails yields an error page instead of a crash.
    PageContainer *openPage(const QString &pageName, const Params &params, const QString &uniqueId);
    // The same, with what savePageState gave for an earlier page of the route: the page is
    // restored from it before it starts. Unreadable bytes, and a page whose restore fails,
    // open the page as new, with a console line.
    PageContainer *openPage(const QString &pageName, const Params &params, const QString &uniqueId,
                            const QByteArray &savedState);
    // Why the last openPage returned nullptr; None after a success.
    [[nodiscard]] OpenPageError lastOpenError() const { return m_lastOpenError; }

    // The host's system back: the page handles it, or closes as its back control would.
    BackResult systemBack(const QString &uniqueId);
    // What systemBack would do now.
    [[nodiscard]] BackResult predictBack(const QString &uniqueId) const;
    // Hears of every change of an open page's prediction, and of each page once as it shows.
    void setBackPredictionListener(BackPredictionListener listener) { m_backListener = std::move(listener); }
    // Hidden pages, and every page while the app is in the background, stop their animations
    // and timers.
    void setPageVisible(const QString &uniqueId, bool visible);
    void setAppActive(bool active);
    // A memory warning: every page and every window the pages show in drop their in-memory pictures.
    void releaseMemory();
    // The page's state in the saved-state envelope; empty for an unknown id.
    [[nodiscard]] QByteArray savePageState(const QString &uniqueId) const;

    // The host has removed the container from screen: the page is disposed and freed.
    void releaseContainer(const QString &uniqueId);
    [[nodiscard]] PageContainer *container(const QString &uniqueId) const;

    // Asks the host to close the container that holds `context`. Returns at once.
    static void closePage(const QQuickItem *context);

    // The application's event loop has ended: every open page is disposed and freed, and the
    // engine the bridge made goes with them, while the application object still exists. Its
    // picture-loading threads then stop here instead of racing the process's exit.
    void shutDown();

private:
    friend class Navigator;
    ContainerBridge() = default;
    // Asks the host to close `container`, once: later requests are ignored until it is
    // released. `beforeClose` runs first; when the host releases the container inside it,
    // no request follows.
    void requestClose(PageContainer *container, const std::optional<QString> &result,
                      const std::function<void()> &beforeClose = {});
    bool restoreInto(PageContainer *container, const QByteArray &pageState);
    void reportBackPrediction(PageContainer *container);
    void offerTitle(const PageContainer *container);
    void followApplicationEnd();
    std::unique_ptr<Page> buildPage(const QString &pageName, const Params &params, const QString &uniqueId);
    PageContainer *openRestored(const QString &pageName, const Params &params, const QString &uniqueId,
                                const std::optional<QByteArray> &pageState);
    PageContainer *makeContainer(const QString &pageName, const Params &params, const QString &uniqueId,
                                 std::unique_ptr<Page> page);

    // The compiled QML of a page, made once per engine.
    QQmlComponent *componentFor(const QUrl &source);

    HostBridge *m_host = nullptr;
    QPointer<QQmlEngine> m_engine;
    QHash<QUrl, QPointer<QQmlComponent>> m_components;
    bool m_ownsEngine = false;
    std::vector<std::pair<QString, PageBuilder>> m_builders;
    RoutePushedObserver m_observer;
    QHash<QString, QPointer<PageContainer>> m_containers;
    QHash<QString, PendingResult> m_results;
    std::shared_ptr<bool> m_startAnswerPending; // shared with the host's answer callback
    OpenPageError m_lastOpenError = OpenPageError::None;
    BackPredictionListener m_backListener;
};

// A container's page navigator. Every container of this module holds one page, so the last
// pop closes the container and hands the popped result to the host with the close request.
// Only the first pop of a page counts; `beforeClose` runs just before its close request.
class Navigator
{
public:
    static void pop(const QQuickItem *context, const std::optional<QString> &result,
                    const std::function<void()> &beforeClose = {});
};

} // namespace plivet
