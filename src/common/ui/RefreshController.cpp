/*
 * Keeps two linked state machines for a list: a header for pull-down refresh and a footer for
 * pull-up loading. Drag calls feed followDrag(), which arms or disarms them; releasing an armed
 * one, or a direct request, starts the work and emits refreshRequested or loadRequested. The
 * receiver reports back through the refresh and load result methods. A refresh result stays in the
 * header for m_completedDuration before it returns to Idle, and a running refresh or load keeps a
 * drag from arming the other.
 */
#include "common/ui/RefreshController.h"

#include "common/activity/ActivityTimer.h"
#include "common/i18n/Language.h"

#include <QQuickWindow>


namespace plivet {

RefreshController::RefreshController(QObject *parent)
    : RefreshController(false, parent)
{
}

RefreshController::RefreshController(bool refreshOnFirstShow, QObject *parent)
    : QObject(parent)
    , m_refreshOnFirstShow(refreshOnFirstShow)
    , m_completedTimer(new ActivityTimer(this))
{
    // The texts are translated each time they are read, so a language change only has to make
    // bindings read them again.
    connect(&Language::instance(), &Language::changed, this, [this] {
        Q_EMIT headerTextChanged();
        Q_EMIT footerTextChanged();
    });
    connect(m_completedTimer, &ActivityTimer::timeout, this, [this] {
        // Only a result still on show gives way to Idle; any other state is left as it is.
        if (m_header != HeaderState::Completed && m_header != HeaderState::Failed)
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
        return tr("下拉刷新");
    case HeaderState::Armed:
        return tr("释放立即刷新");
    case HeaderState::Refreshing:
        return tr("正在刷新…");
    case HeaderState::Completed:
        return tr("刷新完成");
    case HeaderState::Failed:
        return tr("刷新失败");
    }
    return {};
}

QString RefreshController::footerText() const
{
    switch (m_footer) {
    case FooterState::Idle:
        return tr("上拉加载更多");
    case FooterState::Armed:
        return tr("释放立即加载");
    case FooterState::Loading:
        return tr("正在加载…");
    case FooterState::NoMore:
        return tr("没有更多数据了");
    case FooterState::Failed:
        return tr("加载失败，上拉重试");
    }
    return {};
}

bool RefreshController::headerHeld() const
{
    // Held open during the refresh and also while its result is shown.
    return refreshBusy();
}

bool RefreshController::footerHeld() const
{
    return m_footer == FooterState::Loading || m_footer == FooterState::NoMore || m_footer == FooterState::Failed;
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
    // Applies the switch to a drag in progress: disabling while Armed drops the header to Idle, so
    // the release starts nothing.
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
    // With a distance of 0 the footer would arm on any drag without being pulled, since an
    // overscroll of 0 would already reach it.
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
    // Read when a result is shown, so a result already on display keeps its old duration.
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
    // Negative overscroll counts as none. Values that arrive without a drag are stored but change
    // no state, because followDrag() returns early.
    m_top = std::max<qreal>(top, 0);
    m_bottom = std::max<qreal>(bottom, 0);
    followDrag();
}

void RefreshController::dragReleased()
{
    if (!m_dragging)
        return;
    // Cleared before the states change, so overscroll reported from a handler of the signals below
    // cannot arm anything again.
    m_dragging = false;
    // What the finger pulled is spent; the next drag starts from its own overscroll.
    m_top = 0;
    m_bottom = 0;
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
    // Asks for a frame, since an idle window might not draw one and the signal would not come.
    window->update();
}

void RefreshController::firstFrameShown()
{
    // Watching twice before the first frame leaves two connections, and only the first signal may
    // count. The refresh option is read at this moment, so setting it later has no effect.
    if (m_firstFrameSeen)
        return;
    m_firstFrameSeen = true;
    if (m_refreshOnFirstShow)
        requestRefresh();
}

bool RefreshController::requestRefresh()
{
    // Refused while a refresh runs, while its result is shown and while a load runs.
    // m_pullDownEnabled is not consulted: it governs the gesture only.
    if (refreshBusy() || m_footer == FooterState::Loading)
        return false;
    startRefresh();
    return true;
}

bool RefreshController::requestLoad()
{
    // Unlike a pull-up, also while the header briefly shows how a refresh went: no finger is
    // on the list to tell the two apart, and the page decides what a load during its refresh does.
    if (!m_pullUpEnabled || m_header == HeaderState::Refreshing || m_footer == FooterState::Loading
        || m_footer == FooterState::NoMore)
        return false;
    startLoad();
    return true;
}

void RefreshController::refreshCompleted()
{
    // A completion without a running refresh is ignored, so a late or repeated report shows
    // nothing.
    if (m_header != HeaderState::Refreshing)
        return;
    showBriefly(HeaderState::Completed);
}

void RefreshController::refreshFailed()
{
    // Each refresh can fail once, even after refreshCompleted(), which leaves the flag set:
    // Completed then changes to Failed, and a second failure is ignored. A header being pulled is
    // not overwritten, and the report is dropped with the flag still set.
    if (!m_refreshMayFail || m_header == HeaderState::Pulling || m_header == HeaderState::Armed)
        return;
    m_refreshMayFail = false;
    showBriefly(HeaderState::Failed);
}

void RefreshController::showBriefly(HeaderState state)
{
    setHeader(state);
    m_completedTimer->start(m_completedDuration);
}

void RefreshController::loadComplete()
{
    if (m_footer == FooterState::Loading)
        setFooter(FooterState::Idle);
}

void RefreshController::loadNoData()
{
    // Accepted in any footer state, so a refresh that already brought everything can report it
    // too. NoMore then withstands drags until the next refresh starts.
    m_loadFailed = false;
    setFooter(FooterState::NoMore);
}

void RefreshController::loadFailed()
{
    if (m_footer != FooterState::Loading)
        return;
    m_loadFailed = true;
    setFooter(FooterState::Failed);
}

// Armed replaces Failed during a retry pull, so the failure is remembered apart from the state.
// Pulling back below the trigger brings the failure text back instead of the Idle one.
RefreshController::FooterState RefreshController::footerAtRest() const
{
    return m_loadFailed ? FooterState::Failed : FooterState::Idle;
}

void RefreshController::setHeader(HeaderState state)
{
    if (m_header == state)
        return;
    // Stored before the signals, so handlers read the new state and text.
    m_header = state;
    Q_EMIT headerStateChanged();
    Q_EMIT headerTextChanged();
}

void RefreshController::setFooter(FooterState state)
{
    if (m_footer == state)
        return;
    m_footer = state;
    Q_EMIT footerStateChanged();
    Q_EMIT footerTextChanged();
}

// Derives both states from the current overscroll and may be called at any time; without a drag it
// does nothing. With a header trigger of 60, a top of 0 gives Idle, 30 gives Pulling and 60 gives
// Armed; easing back to 59 returns to Pulling.
void RefreshController::followDrag()
{
    if (!m_dragging)
        return;
    // Refreshing, Completed and Failed are not the finger's to change; the timer handler calls
    // back here once the result has been shown.
    if (m_header == HeaderState::Idle || m_header == HeaderState::Pulling || m_header == HeaderState::Armed) {
        if (!m_pullDownEnabled || m_footer == FooterState::Loading || m_top <= 0)
            setHeader(HeaderState::Idle);
        else
            setHeader(m_top >= m_headerTrigger ? HeaderState::Armed : HeaderState::Pulling);
    }
    if (m_footer == FooterState::Idle || m_footer == FooterState::Armed || m_footer == FooterState::Failed) {
        // The footer has no pulling state: below the trigger it simply rests. Loading and NoMore
        // are left out above, so a drag cannot start a second load or one past the end.
        const bool canLoad = m_pullUpEnabled && !refreshBusy() && m_bottom >= m_footerTrigger;
        setFooter(canLoad ? FooterState::Armed : footerAtRest());
    }
}

bool RefreshController::refreshBusy() const
{
    return m_header == HeaderState::Refreshing || m_header == HeaderState::Completed
        || m_header == HeaderState::Failed;
}

void RefreshController::startRefresh()
{
    m_completedTimer->stop();
    m_refreshMayFail = true;
    setHeader(HeaderState::Refreshing);
    // Must be cleared along with the footer, or the next drag would bring back a failure from the
    // old list.
    m_loadFailed = false;
    if (m_footer == FooterState::NoMore || m_footer == FooterState::Failed)
        setFooter(FooterState::Idle); // fresh data starts a new list of pages
    // Emitted last, so a handler that reports its result at once finds the header in Refreshing
    // and is not ignored.
    Q_EMIT refreshRequested();
}

void RefreshController::startLoad()
{
    // Forgets the earlier failure, so the footer rests at Idle after this load unless it fails as
    // well. As with a refresh, the state is set before the request so that an immediate answer
    // counts.
    m_loadFailed = false;
    setFooter(FooterState::Loading);
    Q_EMIT loadRequested();
}

} // namespace plivet
