/*
 * Joins a page object, its view and an overlay into one item that the host can show and size. The
 * constructor takes both objects over as children and links the view's title to its own signal.
 * Closing is asked for once and disposing runs once, each guarded by a flag, and the destructor
 * disposes a page that has not been disposed yet.
 */
#include "bridge/PageContainer.h"

#include "bridge/Page.h"
#include "bridge/ViewContract.h"
#include "common/activity/Activity.h"
#include "common/activity/HeldAnimations.h"

#include <QMetaMethod>

namespace plivet {

PageContainer::PageContainer(QString pageName, Params params, QString uniqueId, Page *page, QQuickItem *pageItem)
    : m_pageName(std::move(pageName))
    , m_params(std::move(params))
    , m_uniqueId(std::move(uniqueId))
    , m_page(page)
    , m_pageItem(pageItem)
    , m_overlay(new OverlayLayer(this))
    , m_activity(new Activity(this))
{
    setObjectName(u"pageContainer"_qs);
    setClip(true);
    // QObject parenting makes the container the owner; for the view, the separate item parent is
    // what places it on screen.
    if (page)
        page->setParent(this);
    if (pageItem) {
        pageItem->setParentItem(this);
        pageItem->setParent(this);
    }
    m_overlay->setObjectName(u"overlay"_qs);
    new HeldAnimations(this, m_activity);
    followTitle();
}

void PageContainer::followTitle()
{
    if (!m_pageItem)
        return;
    const QMetaObject *meta = m_pageItem->metaObject();
    const int index = meta->indexOfProperty(kViewTitle);
    // A view without the property, or with one that does not notify, is accepted; its title is
    // just not followed.
    if (index < 0 || !meta->property(index).hasNotifySignal())
        return;
    // The view's property is known only by name at run time, so its notify signal is connected to
    // titleChanged through meta-methods.
    const QMetaMethod changed = QMetaMethod::fromSignal(&PageContainer::titleChanged);
    connect(m_pageItem, meta->property(index).notifySignal(), this, changed);
}

QString PageContainer::title() const
{
    return m_pageItem ? m_pageItem->property(kViewTitle).toString() : QString();
}

PageContainer::~PageContainer()
{
    // Dispose runs while the view still exists. The page object goes last, as a child deleted by
    // the QObject base.
    disposePage();
    delete m_pageItem; // the view goes before the page object it draws
}

bool PageContainer::askToClose()
{
    if (m_closeAsked)
        return false;
    m_closeAsked = true;
    if (m_pageItem)
        m_pageItem->setEnabled(false); // no tap reaches a page on its way out
    return true;
}

BackResult PageContainer::backPrediction() const
{
    // Once closing has been asked for, the page is no longer consulted and the prediction is
    // WillClose.
    if (!m_closeAsked && m_page && m_page->takesBack())
        return BackResult::Handled;
    return BackResult::WillClose;
}

PageContainer *PageContainer::of(const QQuickItem *context)
{
    for (const QQuickItem *item = context; item; item = item->parentItem()) {
        if (auto *container = qobject_cast<PageContainer *>(const_cast<QQuickItem *>(item)))
            return container;
    }
    return nullptr;
}

void PageContainer::disposePage()
{
    if (m_disposed)
        return;
    // Set before the call, so a dispose that leads back here does not run twice.
    m_disposed = true;
    if (m_page)
        m_page->dispose();
}

void PageContainer::setHostVisible(bool visible)
{
    // After dispose this passes false even if the host reports the page as visible.
    m_activity->setOwnActive(visible && !m_disposed);
}

bool PageContainer::isActive() const
{
    return m_activity->isActive();
}

void PageContainer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Neither child is anchored to the container, so its size has to be handed to both here.
    const QSizeF size = newGeometry.size();
    if (m_pageItem)
        m_pageItem->setSize(size);
    m_overlay->setSize(size);
}

} // namespace plivet
