/*
 * Plays the host for page tests. The constructor registers the object with the bridge, open asks
 * the bridge for a page, and the HostBridge overrides put the container into the window or record
 * what was asked. A close request removes nothing by itself: the container goes only when a test
 * calls release.
 */
#include "tests/support/WindowHost.h"

#include "tests/support/TestSupport.h"
#include "app/PageRegistry.h"
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"

#include <QQmlEngine>
#include <QTest>

namespace plivet::test {

Params paramsFrom(const QByteArray &json)
{
    if (json == "none")
        return nullptr;
    return std::make_shared<Json>(Json::parse(json.toStdString()));
}

WindowHost::WindowHost()
{
    window.resize(360, 640);
    ContainerBridge &bridge = ContainerBridge::instance();
    bridge.setHost(this);
    // The bridge is shared by the whole process, so a later host finds the builders already there;
    // one route stands for the full set.
    if (!bridge.hasBuilder(u"comment_suggest"_qs))
        bridge.registerPageBuilders(pageRegistry());
}

WindowHost::~WindowHost()
{
    // The bridge outlives this object and must not keep a pointer to it.
    ContainerBridge::instance().setHost(nullptr);
    test::collectFreedPages();
}

PageContainer *WindowHost::open(const QString &route, const Params &params)
{
    PageContainer *container = ContainerBridge::instance().openPage(route, params, QString::number(++m_lastId));
    if (!container)
        return nullptr;
    window.show();
    return QTest::qWaitForWindowExposed(&window) ? container : nullptr;
}

bool WindowHost::release(PageContainer *container)
{
    // The guard turns null when the container is destroyed, which is what the wait below watches;
    // the plain pointer would dangle.
    QPointer<PageContainer> guard(container);
    if (!guard)
        return true;
    ContainerBridge::instance().releaseContainer(guard->uniqueId());
    return waitUntil([&] { return guard.isNull(); });
}

void WindowHost::tap(const QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
}

QStringList WindowHost::toastTexts(const PageContainer *container)
{
    QStringList texts;
    for (const QQuickItem *text : itemsNamed(container->overlay(), u"toastText"_qs))
        texts << text->property("text").toString();
    return texts;
}

void WindowHost::queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer)
{
    answer(std::nullopt);
}

void WindowHost::showContainer(QQuickItem *container, const QString &, const QString &)
{
    container->setParentItem(window.contentItem());
    container->setSize(QSizeF(window.width(), window.height()));
}

void WindowHost::closeContainer(const QString &uniqueId, const QString &, const Params &,
                                const std::optional<QString> &)
{
    closes << uniqueId;
}

void WindowHost::setContainerTitle(const QString &uniqueId, const QString &title)
{
    titles << uniqueId + u' ' + title;
}

namespace {

void collectNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    // A hidden item hides its whole subtree, so the walk stops here.
    if (!item->isVisible())
        return;
    if (item->objectName() == name)
        out << item;
    for (QQuickItem *child : item->childItems())
        collectNamed(child, name, out);
}

} // namespace

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    if (root)
        collectNamed(root, name, out);
    return out;
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    // On an empty list value(0) gives a null pointer, where at(0) would assert.
    return itemsNamed(root, name).value(0);
}

} // namespace plivet::test
