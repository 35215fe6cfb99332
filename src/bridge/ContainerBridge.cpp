#include "bridge/ContainerBridge.h"

#include "bridge/IdleTurns.h"
#include "bridge/ModuleFiles.h"
#include "bridge/Page.h"
#include "bridge/PageContainer.h"
#include "bridge/SavedState.h"
#include "app/ErrorPage.h"
#include "common/activity/Activity.h"
#include "common/async/Errors.h"
#include "common/console/Console.h"
#include "common/console/Diagnostics.h"
#include "common/i18n/Language.h"
#include "common/net/pictures/DiskCacheNetworkFactory.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QQuickWindow>
#include <QSet>
#include <QQmlComponent>
#include <QQmlEngine>

namespace plivet {

namespace {
void reportUnusableState(const QString &pageName, const QString &why)
{
    Diagnostics::warn(lcState(), u"openPage: the saved state for \"%1\" is not usable (%2); the page opens as new"_qs
                                     .arg(pageName, why));
}
} // namespace

ContainerBridge &ContainerBridge::instance()
{
    static auto *bridge = new ContainerBridge; // lives as long as the process
    return *bridge;
}

QQmlEngine *ContainerBridge::engine()
{
    if (!m_engine) {
        m_engine = new QQmlEngine(this);
        m_ownsEngine = true;
        prepareEngine(m_engine);
        followApplicationEnd();
    }
    return m_engine;
}

void ContainerBridge::setEngine(QQmlEngine *engine)
{
    if (m_ownsEngine && m_engine != engine)
        delete m_engine;
    for (const QPointer<QQmlComponent> &component : std::as_const(m_components))
        delete component.data(); // made with the engine before
    m_components.clear();
    m_ownsEngine = false;
    m_engine = engine;
    prepareEngine(engine);
}

void ContainerBridge::prepareEngine(QQmlEngine *engine)
{
    // On Qt 6.4 the module's QML files live under qrc:/Plivet, which is not a default
    // import path; without it `import Plivet` finds only the C++ types.
    const QString importPath = kModuleImportPath.toString();
    if (!engine->importPathList().contains(importPath))
        engine->addImportPath(importPath);
    // Network pictures (the reputation badges) go through a disk cache.
    DiskCacheNetworkFactory::installOn(engine);
    // Open screens take a new language at once: every binding with a translated text is
    // evaluated again, the titles offered to the host included.
    Language::instance().ensureFollowing();
    QObject::connect(&Language::instance(), &Language::changed, engine, &QQmlEngine::retranslate,
                     Qt::UniqueConnection);
}

void ContainerBridge::prepareAhead(const QList<QUrl> &sources)
{
    std::vector<IdleTurns::Piece> pieces;
    pieces.emplace_back([this] { engine(); });
    for (const QUrl &source : sources)
        pieces.emplace_back([this, source] { componentFor(source); });
    IdleTurns::start(std::move(pieces), this);
}

QQmlComponent *ContainerBridge::componentFor(const QUrl &source)
{
    QPointer<QQmlComponent> &component = m_components[source];
    if (!component)
        component = new QQmlComponent(engine(), source, engine()); // goes with its engine
    return component;
}

void ContainerBridge::registerPageBuilders(std::vector<std::pair<QString, PageBuilder>> builders)
{
    for (auto &entry : builders)
        m_builders.push_back(std::move(entry));
}

bool ContainerBridge::hasBuilder(const QString &pageName) const
{
    return std::any_of(m_builders.begin(), m_builders.end(), [&](const auto &e) { return e.first == pageName; });
}

void ContainerBridge::followApplicationEnd()
{
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ContainerBridge::shutDown, Qt::UniqueConnection);
}

void ContainerBridge::openStartPage()
{
    if (!m_host)
        return;
    followApplicationEnd();
    // Only the first answer counts, and only while the event loop that asked runs: a second
    // answer would open a second page the host never asked for, and a late one a page after
    // everything was freed at the end of the loop.
    auto pending = std::make_shared<bool>(true);
    m_startAnswerPending = pending;
    QPointer<ContainerBridge> self(this);
    m_host->queryStartPage([self, pending](std::optional<StartPageInfo> start) {
        if (!*pending) {
            Diagnostics::warn(lcBridge(), u"queryStartPage: answered already or after the event loop ended; the answer is ignored"_qs);
            return;
        }
        *pending = false;
        if (self && start)
            self->openPage(start->pageName, start->params, start->uniqueId);
    });
}

std::unique_ptr<Page> ContainerBridge::buildPage(const QString &pageName, const Params &params,
                                                 const QString &uniqueId)
{
    auto it = std::find_if(m_builders.begin(), m_builders.end(), [&](const auto &e) { return e.first == pageName; });
    try {
        auto page = it->second(pageName, params, uniqueId);
        if (page)
            return page;
        return std::make_unique<ErrorPage>(ErrorPage::failure(QT_TRANSLATE_NOOP("ErrorPage", "页面创建失败")));
    } catch (const PlivetError &e) {
        Console::print(e.toString());
        return std::make_unique<ErrorPage>(ErrorPage::messageFor(e));
    } catch (const std::exception &e) {
        Console::print(QString::fromUtf8(e.what()));
        return std::make_unique<ErrorPage>(ErrorPage::describing(QString::fromUtf8(e.what())));
    }
}

PageContainer *ContainerBridge::makeContainer(const QString &pageName, const Params &params,
                                              const QString &uniqueId, std::unique_ptr<Page> page)
{
    QQmlComponent *component = componentFor(page->source());
    QObject *made = component->createWithInitialProperties({{u"page"_qs, QVariant::fromValue(page.get())}});
    auto *item = qobject_cast<QQuickItem *>(made);
    if (!item) {
        for (const auto &error : component->errors())
            Console::print(error.toString());
        delete made;
        if (!qobject_cast<ErrorPage *>(page.get()))
            return makeContainer(pageName, params, uniqueId, std::make_unique<ErrorPage>(ErrorPage::failure(QT_TRANSLATE_NOOP("ErrorPage", "页面加载失败"))));
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return new PageContainer(pageName, params, uniqueId, page.release(), item);
}

PageContainer *ContainerBridge::openPage(const QString &pageName, const Params &params, const QString &uniqueId)
{
    return openRestored(pageName, params, uniqueId, std::nullopt);
}

PageContainer *ContainerBridge::openPage(const QString &pageName, const Params &params, const QString &uniqueId,
                                         const QByteArray &savedState)
{
    std::optional<QByteArray> pageState;
    if (!savedState.isEmpty() && hasBuilder(pageName)) {
        QString why;
        pageState = SavedState::unwrap(savedState, pageName, &why);
        if (!pageState)
            reportUnusableState(pageName, why);
    }
    return openRestored(pageName, params, uniqueId, pageState);
}

PageContainer *ContainerBridge::openRestored(const QString &pageName, const Params &params, const QString &uniqueId,
                                             const std::optional<QByteArray> &pageState)
{
    m_lastOpenError = OpenPageError::None;
    if (!hasBuilder(pageName)) {
        qCWarning(lcBridge).noquote() << u"openPage: no route is named \"%1\"; nothing opened"_qs.arg(pageName);
        m_lastOpenError = OpenPageError::UnknownRoute;
        return nullptr;
    }
    if (m_containers.value(uniqueId)) {
        // Replacing it would orphan the open page (still on screen, never disposed); closing
        // it behind the host's back would lose what the user is doing there.
        Diagnostics::warn(lcBridge(), u"openPage: the container id \"%1\" is still open; release it before reusing the id"_qs
                                        .arg(uniqueId));
        m_lastOpenError = OpenPageError::ContainerStillOpen;
        return nullptr;
    }
    auto *container = makeContainer(pageName, params, uniqueId, buildPage(pageName, params, uniqueId));
    // Restored before the host sees it and before the page starts (no scan or fetch it can
    // spare); a page whose restore fails half-way is made again, as new.
    if (container && pageState && !restoreInto(container, *pageState)) {
        delete container;
        container = makeContainer(pageName, params, uniqueId, buildPage(pageName, params, uniqueId));
    }
    if (!container) {
        qCWarning(lcBridge).noquote() << u"openPage: the view of \"%1\" could not be made; nothing opened"_qs.arg(pageName);
        m_lastOpenError = OpenPageError::ViewFailed;
        return nullptr;
    }
    container->setParent(this);
    m_containers.insert(uniqueId, container);
    auto result = std::make_shared<std::optional<QString>>();
    m_results.insert(uniqueId, result);
    if (m_host)
        m_host->showContainer(container, uniqueId, pageName);
    offerTitle(container);
    connect(container, &PageContainer::titleChanged, this, [this, container] { offerTitle(container); });
    if (m_observer)
        m_observer(pageName, uniqueId, params, container->page(), result);
    container->page()->initState(container->pageItem());
    connect(container->page(), &Page::backPredictionChanged, container, [this, container] { reportBackPrediction(container); });
    reportBackPrediction(container);
    return container;
}

bool ContainerBridge::restoreInto(PageContainer *container, const QByteArray &pageState)
{
    QString failure;
    try {
        container->page()->restoreState(pageState);
        return true;
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = u"unknown failure"_qs;
    }
    reportUnusableState(container->pageName(), failure);
    return false;
}

BackResult ContainerBridge::systemBack(const QString &uniqueId)
{
    PageContainer *container = m_containers.value(uniqueId);
    if (!container || !container->page())
        return BackResult::NoSuchPage;
    if (container->closeAsked())
        return BackResult::WillClose; // it asked once; nothing more is sent
    if (container->page()->handleBack())
        return BackResult::Handled;
    // Exactly what the page's back control does: the state's back() where the view has one
    // (the album's hands an empty result to the host), a plain close for a page without one.
    QObject *state = container->page()->property("state").value<QObject *>();
    const QMetaObject *meta = state ? state->metaObject() : nullptr;
    const int back = meta ? meta->indexOfMethod("back()") : -1;
    if (back >= 0)
        meta->method(back).invoke(state, Qt::DirectConnection);
    else
        requestClose(container, std::nullopt);
    return BackResult::WillClose;
}

BackResult ContainerBridge::predictBack(const QString &uniqueId) const
{
    const PageContainer *container = m_containers.value(uniqueId);
    if (!container || !container->page())
        return BackResult::NoSuchPage;
    return container->backPrediction();
}

void ContainerBridge::reportBackPrediction(PageContainer *container)
{
    if (!m_backListener || !container->page())
        return;
    const BackResult predicted = container->backPrediction();
    if (container->reportedBack == predicted)
        return;
    container->reportedBack = predicted;
    const BackPredictionListener listener = m_backListener; // it may replace itself
    listener(container->uniqueId(), predicted);
}

void ContainerBridge::setPageVisible(const QString &uniqueId, bool visible)
{
    if (PageContainer *container = m_containers.value(uniqueId))
        container->setHostVisible(visible);
}

void ContainerBridge::setAppActive(bool active)
{
    Activity::app().setOwnActive(active); // every page's activity follows it
}

void ContainerBridge::releaseMemory()
{
    QSet<QQuickWindow *> windows;
    for (const QPointer<PageContainer> &container : std::as_const(m_containers)) {
        if (!container)
            continue;
        if (container->page())
            container->page()->releaseMemory();
        if (container->window())
            windows.insert(container->window());
    }
    // Releasing a window's resources also empties the picture cache of Qt Quick (the pictures
    // no item shows any more); the disk cache of network pictures stays.
    for (QQuickWindow *window : std::as_const(windows))
        window->releaseResources();
    Console::print(u"memory warning: in-memory pictures dropped"_qs);
}

QByteArray ContainerBridge::savePageState(const QString &uniqueId) const
{
    const PageContainer *container = m_containers.value(uniqueId);
    if (!container || !container->page())
        return {};
    const QByteArray pageState = container->page()->saveState();
    if (pageState.isEmpty())
        return {}; // nothing to keep: opening with empty bytes opens the page as new
    return SavedState::wrap(container->pageName(), pageState);
}

void ContainerBridge::offerTitle(const PageContainer *container)
{
    const QString title = container->title();
    if (m_host && !title.isEmpty())
        m_host->setContainerTitle(container->uniqueId(), title);
}

void ContainerBridge::releaseContainer(const QString &uniqueId)
{
    QPointer<PageContainer> container = m_containers.take(uniqueId);
    m_results.remove(uniqueId);
    if (!container)
        return;
    container->disposePage();
    container->setParentItem(nullptr);
    container->deleteLater();
}

void ContainerBridge::shutDown()
{
    if (m_startAnswerPending)
        *m_startAnswerPending = false;
    const QList<QPointer<PageContainer>> open = m_containers.values();
    m_containers.clear();
    m_results.clear();
    for (const QPointer<PageContainer> &container : open) {
        if (container) {
            container->disposePage();
            delete container.data();
        }
    }
    m_components.clear(); // they go with their engine
    if (m_ownsEngine)
        delete m_engine.data();
    m_ownsEngine = false;
}

PageContainer *ContainerBridge::container(const QString &uniqueId) const
{
    return m_containers.value(uniqueId);
}

void ContainerBridge::closePage(const QQuickItem *context)
{
    if (auto *container = PageContainer::of(context))
        instance().requestClose(container, std::nullopt);
}

void ContainerBridge::requestClose(PageContainer *container, const std::optional<QString> &result,
                                   const std::function<void()> &beforeClose)
{
    if (!container->askToClose())
        return; // one close per page: the first request and its result stand
    const QPointer<PageContainer> alive(container);
    const QString uniqueId = container->uniqueId();
    const bool open = m_containers.value(uniqueId) == alive;
    reportBackPrediction(container);
    if (beforeClose && alive)
        beforeClose();
    if (!alive || (open && m_containers.value(uniqueId) != alive))
        return; // released by the host on the way
    if (auto pending = m_results.value(uniqueId); pending && result)
        *pending = result;
    if (m_host)
        m_host->closeContainer(uniqueId, container->pageName(), container->params(), result);
}

void Navigator::pop(const QQuickItem *context, const std::optional<QString> &result, const std::function<void()> &beforeClose)
{
    if (auto *container = PageContainer::of(context))
        ContainerBridge::instance().requestClose(container, result, beforeClose);
}

} // namespace plivet
