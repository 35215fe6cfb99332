#include "RefreshController.h"

#include <QQuickWindow>

namespace plivet {

RefreshController::RefreshController(QObject *parent)
    : RefreshController(false, parent)
{
}

RefreshController::RefreshController(bool refreshOnFirstShow, QObject *parent)
    : QObject(parent)
    , m_refreshOnFirstShow(refreshOnFirstShow)
{
    m_completedTimer.setSingleShot(true);
    connect(&m_completedTimer, &QTimer::timeout, this, [this] {
        if (m_header != HeaderState::Completed)
            return;
        setHeader(HeaderState::Idle);
        followDrag(); // a finger still down takes over from here
    });
}

QString RefreshController::headerText() const
{
    switch (m_header) {
    case HeaderState::Idle:
    case HeaderState::Pulling:
        return u"下拉刷新"_qs;
    case HeaderState::Armed:
        return u"释放立即刷新"_qs;
    case HeaderState::Refreshing:
        return u"正在刷新…"_qs;
    case HeaderState::Completed:
        return u"刷新完成"_qs;
    }
    return {};
}

QString RefreshController::footerText() const
{
    switch (m_footer) {
    case FooterState::Idle:
        return u"上拉加载更多"_qs;
    case FooterState::Armed:
        return u"释放立即加载"_qs;
    case FooterState::Loading:
        return u"正在加载…"_qs;
    case FooterState::NoMore:
        return u"没有更多数据了"_qs;
    }
    return {};
}

bool RefreshController::headerHeld() const
{
    return refreshBusy();
}

bool RefreshController::footerHeld() const
{
    return m_footer == FooterState::Loading || m_footer == FooterState::NoMore;
}

void RefreshController::setRefreshOnFirstShow(bool on)
{
    if (m_refreshOnFirstShow == on)
        return;
    m_refreshOnFirstShow = on;
    Q_EMIT refreshOnFirstShowChanged();
}

void RefreshController::setPullDownEnabled(bool on)
{
    if (m_pullDownEnabled == on)
        return;
    m_pullDownEnabled = on;
    Q_EMIT pullDownEnabledChanged();
    followDrag();
}

void RefreshController::setPullUpEnabled(bool on)
{
    if (m_pullUpEnabled == on)
        return;
    m_pullUpEnabled = on;
    Q_EMIT pullUpEnabledChanged();
    followDrag();
}

void RefreshController::setHeaderTriggerDistance(qreal distance)
{
    distance = std::max<qreal>(distance, 1);
    if (qFuzzyCompare(m_headerTrigger, distance))
        return;
    m_headerTrigger = distance;
    Q_EMIT headerTriggerDistanceChanged();
    followDrag();
}

void RefreshController::setFooterTriggerDistance(qreal distance)
{
    distance = std::max<qreal>(distance, 1);
    if (qFuzzyCompare(m_footerTrigger, distance))
        return;
    m_footerTrigger = distance;
    Q_EMIT footerTriggerDistanceChanged();
    followDrag();
}

void RefreshController::setCompletedDuration(int ms)
{
    ms = std::max(ms, 0);
    if (m_completedDuration == ms)
        return;
    m_completedDuration = ms;
    Q_EMIT completedDurationChanged();
}

void RefreshController::dragStarted()
{
    m_dragging = true;
    followDrag();
}

void RefreshController::setOverscroll(qreal top, qreal bottom)
{
    m_top = std::max<qreal>(top, 0);
    m_bottom = std::max<qreal>(bottom, 0);
    followDrag();
}

void RefreshController::dragReleased()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    if (m_header == HeaderState::Armed)
        startRefresh();
    else if (m_header == HeaderState::Pulling)
        setHeader(HeaderState::Idle);
    if (m_footer == FooterState::Armed)
        startLoad();
}

void RefreshController::watchFirstFrame(QQuickWindow *window)
{
    if (!window || m_firstFrameSeen)
        return;
    // frameSwapped comes from the render thread on threaded render loops: queue it over.
    connect(window, &QQuickWindow::frameSwapped, this, &RefreshController::firstFrameShown,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    window->update();
}

void RefreshController::firstFrameShown()
{
    if (m_firstFrameSeen)
        return;
    m_firstFrameSeen = true;
    if (m_refreshOnFirstShow)
        requestRefresh();
}

bool RefreshController::requestRefresh()
{
    if (refreshBusy() || m_footer == FooterState::Loading)
        return false;
    startRefresh();
    return true;
}

void RefreshController::refreshCompleted()
{
    if (m_header != HeaderState::Refreshing)
        return;
    setHeader(HeaderState::Completed);
    m_completedTimer.start(m_completedDuration);
}

void RefreshController::loadComplete()
{
    if (m_footer == FooterState::Loading)
        setFooter(FooterState::Idle);
}

void RefreshController::loadNoData()
{
    setFooter(FooterState::NoMore);
}

void RefreshController::setHeader(HeaderState state)
{
    if (m_header == state)
        return;
    m_header = state;
    Q_EMIT headerStateChanged();
}

void RefreshController::setFooter(FooterState state)
{
    if (m_footer == state)
        return;
    m_footer = state;
    Q_EMIT footerStateChanged();
}

void RefreshController::followDrag()
{
    if (!m_dragging)
        return;
    if (m_header == HeaderState::Idle || m_header == HeaderState::Pulling || m_header == HeaderState::Armed) {
        if (!m_pullDownEnabled || m_footer == FooterState::Loading || m_top <= 0)
            setHeader(HeaderState::Idle);
        else
            setHeader(m_top >= m_headerTrigger ? HeaderState::Armed : HeaderState::Pulling);
    }
    if (m_footer == FooterState::Idle || m_footer == FooterState::Armed) {
        const bool canLoad = m_pullUpEnabled && !refreshBusy() && m_bottom >= m_footerTrigger;
        setFooter(canLoad ? FooterState::Armed : FooterState::Idle);
    }
}

bool RefreshController::refreshBusy() const
{
    return m_header == HeaderState::Refreshing || m_header == HeaderState::Completed;
}

void RefreshController::startRefresh()
{
    m_completedTimer.stop();
    setHeader(HeaderState::Refreshing);
    if (m_footer == FooterState::NoMore)
        setFooter(FooterState::Idle); // fresh data may have more pages again
    Q_EMIT refreshRequested();
}

void RefreshController::startLoad()
{
    setFooter(FooterState::Loading);
    Q_EMIT loadRequested();
}

} // namespace plivet
