#pragma once

#include "bridge/OverlayLayer.h"
#include "bridge/Page.h"
#include "common/json/Json.h"

#include <plivet/Lifecycle.h>

#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <optional>

namespace plivet {

class Activity;

// One page container: the page's view with an overlay layer above it. The host shows it
// (one native container, or one window on the desktop) and sizes it.
class PageContainer : public QQuickItem
{
    Q_OBJECT
public:
    PageContainer(QString pageName, Params params, QString uniqueId, Page *page, QQuickItem *pageItem);
    ~PageContainer() override;

    [[nodiscard]] const QString &pageName() const { return m_pageName; }
    [[nodiscard]] const Params &params() const { return m_params; }
    [[nodiscard]] const QString &uniqueId() const { return m_uniqueId; }
    [[nodiscard]] Page *page() const { return m_page; }
    [[nodiscard]] QQuickItem *pageItem() const { return m_pageItem; }
    [[nodiscard]] OverlayLayer *overlay() const { return m_overlay; }
    // The page's title: its view's kViewTitle property, empty when the view has none.
    [[nodiscard]] QString title() const;

    // The container that holds `context`, or nullptr.
    [[nodiscard]] static PageContainer *of(const QQuickItem *context);

    // Runs the page's dispose once; later calls do nothing.
    void disposePage();

    // One close per page: the first call marks the container as closing, stops the taps on
    // its view and returns true; every later call returns false.
    [[nodiscard]] bool askToClose();
    [[nodiscard]] bool closeAsked() const { return m_closeAsked; }

    // What predictBack answers now: the page takes the back itself, or closes.
    [[nodiscard]] BackResult backPrediction() const;
    // The last prediction the host's listener got, so that it hears only of changes.
    std::optional<BackResult> reportedBack;

    // The page is active while the host shows it and the app is in the foreground; an
    // inactive page stops its animations and timers (see Activity).
    void setHostVisible(bool visible);
    [[nodiscard]] bool isActive() const;

Q_SIGNALS:
    void titleChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void followTitle();

    QString m_pageName;
    Params m_params;
    QString m_uniqueId;
    QPointer<Page> m_page;
    QPointer<QQuickItem> m_pageItem;
    OverlayLayer *m_overlay;
    bool m_disposed = false;
    bool m_closeAsked = false;
    Activity *m_activity;
};

} // namespace plivet
