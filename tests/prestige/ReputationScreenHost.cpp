/*
 * Drives the prestige page through the shared ContainerBridge: the constructor installs this
 * object as the host, open() asks the bridge for a page, and release() hands it back and waits
 * until it is gone. The free functions look up shown items by object name, which is how
 * toastTexts() finds its labels.
 */
#include "ReputationScreenHost.h"

#include "app/PageRegistry.h"
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"
#include "support/TestSupport.h"

#include <QPointer>
#include <QQmlEngine>

namespace plivet::test {

ReputationScreenHost::ReputationScreenHost()
{
    window.resize(360, 640);
    ContainerBridge &bridge = ContainerBridge::instance();
    bridge.setHost(this);
    // The bridge is one shared instance, so builders registered by an earlier host are still there
    // and are not registered again.
    if (!bridge.hasBuilder(u"prestige"_qs))
        bridge.registerPageBuilders(pageRegistry());
}

ReputationScreenHost::~ReputationScreenHost()
{
    test::collectFreedPages();
}

void ReputationScreenHost::queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer)
{
    answer(std::nullopt);
}

void ReputationScreenHost::showContainer(PageContainer *container)
{
    container->setParentItem(window.contentItem());
    container->setSize(window.size());
}

void ReputationScreenHost::closeContainer(const QString &uniqueId, const QString &, const Params &,
                                          const std::optional<QString> &)
{
    closed << uniqueId;
}

PageContainer *ReputationScreenHost::open(const QByteArray &paramsJson)
{
    const QString id = u"reputations-%1"_qs.arg(++m_opened);
    return ContainerBridge::instance().openPage(u"prestige"_qs, std::make_shared<Json>(Json::parse(paramsJson)), id);
}

bool ReputationScreenHost::release(PageContainer *container)
{
    // The guard is taken before the release, because the raw pointer may dangle afterwards; it
    // turns null once the container is destroyed.
    QPointer<PageContainer> guard(container);
    ContainerBridge::instance().releaseContainer(container->uniqueId());
    return waitUntil([&] { return guard.isNull(); });
}

namespace {

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    // A hidden item ends the walk for its whole subtree.
    if (!item->isVisible())
        return;
    if (item->objectName() == name)
        out << item;
    for (QQuickItem *child : item->childItems())
        collect(child, name, out);
}

} // namespace

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> out;
    if (root)
        collect(root, name, out);
    return out;
}

QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    // No match, or a null root, gives a null pointer.
    return itemsNamed(root, name).value(0);
}

QStringList toastTexts(const PageContainer *container)
{
    QStringList texts;
    for (QQuickItem *item : itemsNamed(container->overlay(), u"toastText"_qs))
        texts << item->property("text").toString();
    return texts;
}

} // namespace plivet::test
