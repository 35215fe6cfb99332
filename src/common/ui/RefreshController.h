#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

QT_BEGIN_NAMESPACE
class QQuickWindow;
QT_END_NAMESPACE
Q_MOC_INCLUDE(<QQuickWindow>)

namespace plivet {

class ActivityTimer;

// The logic of the pull-to-refresh list control. The control's QML forwards the drag
// (start, overscroll at either end, release) and draws headerState / footerState; every
// decision lives here: the thresholds, what a release does, that only one refresh or load
// runs at a time, and the single refresh after the first frame.
//
// The page connects its refresh and load-more callbacks to refreshRequested / loadRequested
// and reports back with refreshCompleted() / loadComplete() (or loadNoData()), or with
// refreshFailed() / loadFailed(). Reports that arrive when nothing of their kind runs are
// ignored, so a page may send them freely.
class RefreshController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Both enums have an Armed: QML names them RefreshController.HeaderState.Armed and so on.
    Q_CLASSINFO("RegisterEnumClassesUnscoped", "false")
    Q_PROPERTY(HeaderState headerState READ headerState NOTIFY headerStateChanged)
    Q_PROPERTY(FooterState footerState READ footerState NOTIFY footerStateChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerTextChanged)
    Q_PROPERTY(QString footerText READ footerText NOTIFY footerTextChanged)
    Q_PROPERTY(bool headerHeld READ headerHeld NOTIFY headerStateChanged)
    Q_PROPERTY(bool footerHeld READ footerHeld NOTIFY footerStateChanged)
    Q_PROPERTY(bool refreshOnFirstShow READ refreshOnFirstShow WRITE setRefreshOnFirstShow NOTIFY refreshOnFirstShowChanged)
    Q_PROPERTY(bool pullDownEnabled READ pullDownEnabled WRITE setPullDownEnabled NOTIFY pullDownEnabledChanged)
    Q_PROPERTY(bool pullUpEnabled READ pullUpEnabled WRITE setPullUpEnabled NOTIFY pullUpEnabledChanged)
    Q_PROPERTY(qreal headerTriggerDistance READ headerTriggerDistance WRITE setHeaderTriggerDistance NOTIFY headerTriggerDistanceChanged)
    Q_PROPERTY(qreal footerTriggerDistance READ footerTriggerDistance WRITE setFooterTriggerDistance NOTIFY footerTriggerDistanceChanged)
    Q_PROPERTY(int completedDuration READ completedDuration WRITE setCompletedDuration NOTIFY completedDurationChanged)

public:
    enum class HeaderState {
        Idle,
        Pulling,    // dragged down, not far enough to refresh on release
        Armed,      // far enough: a release starts a refresh
        Refreshing,
        Completed,  // shown briefly after refreshCompleted(), then Idle
        Failed,     // shown briefly after refreshFailed(), then Idle
    };
    Q_ENUM(HeaderState)

    enum class FooterState {
        Idle,
        Armed,   // pulled up far enough: a release starts a load
        Loading,
        NoMore,  // loadNoData(): pull-up loads nothing until the next refresh
        Failed,  // loadFailed(): shown until the next pull-up (which loads again) or refresh
    };
    Q_ENUM(FooterState)

    static constexpr qreal defaultHeaderTrigger = 80;
    static constexpr qreal defaultFooterTrigger = 56;
    static constexpr int defaultCompletedDuration = 600;

    explicit RefreshController(QObject *parent = nullptr);
    explicit RefreshController(bool refreshOnFirstShow, QObject *parent = nullptr);

    [[nodiscard]] HeaderState headerState() const { return m_header; }
    [[nodiscard]] FooterState footerState() const { return m_footer; }
    [[nodiscard]] QString headerText() const;
    [[nodiscard]] QString footerText() const;
    // Whether the header (footer) stays open without a finger holding it.
    [[nodiscard]] bool headerHeld() const;
    [[nodiscard]] bool footerHeld() const;

    [[nodiscard]] bool refreshOnFirstShow() const { return m_refreshOnFirstShow; }
    void setRefreshOnFirstShow(bool on);
    [[nodiscard]] bool pullDownEnabled() const { return m_pullDownEnabled; }
    void setPullDownEnabled(bool on);
    [[nodiscard]] bool pullUpEnabled() const { return m_pullUpEnabled; }
    void setPullUpEnabled(bool on);
    [[nodiscard]] qreal headerTriggerDistance() const { return m_headerTrigger; }
    void setHeaderTriggerDistance(qreal distance);
    [[nodiscard]] qreal footerTriggerDistance() const { return m_footerTrigger; }
    void setFooterTriggerDistance(qreal distance);
    [[nodiscard]] int completedDuration() const { return m_completedDuration; }
    void setCompletedDuration(int ms);

    // The drag, as the control's QML sees it. Overscroll is how far the content is pulled
    // past its top (`top`) or its end (`bottom`), in logical pixels; only overscroll made
    // while a finger drags moves the states (a fling's bounce does not).
    Q_INVOKABLE void dragStarted();
    Q_INVOKABLE void setOverscroll(qreal top, qreal bottom);
    Q_INVOKABLE void dragReleased();

    // Calls firstFrameShown() after the next frame that `window` presents.
    Q_INVOKABLE void watchFirstFrame(QQuickWindow *window);
    // Starts the refresh-on-first-show, if that option is on; only the first call counts.
    Q_INVOKABLE void firstFrameShown();
    // Starts a refresh without a pull; false when one (or a load) is already running.
    Q_INVOKABLE bool requestRefresh();
    // Starts a load without a pull, as a release past the footer would; false while a refresh
    // waits for its first report or a load runs, when pull-up is off, or after the last page.
    Q_INVOKABLE bool requestLoad();

    Q_INVOKABLE void refreshCompleted();
    Q_INVOKABLE void loadComplete();
    Q_INVOKABLE void loadNoData();
    // The refresh last started has failed. It counts even after that refresh reported its
    // completion (a page may report completion before its last fetch has answered), but
    // only once, and not while a finger pulls the header.
    Q_INVOKABLE void refreshFailed();
    // The running load has failed.
    Q_INVOKABLE void loadFailed();

Q_SIGNALS:
    void refreshRequested();
    void loadRequested();
    void headerStateChanged();
    void footerStateChanged();
    // The state's text changed, or the screens' language did.
    void headerTextChanged();
    void footerTextChanged();
    void refreshOnFirstShowChanged();
    void pullDownEnabledChanged();
    void pullUpEnabledChanged();
    void headerTriggerDistanceChanged();
    void footerTriggerDistanceChanged();
    void completedDurationChanged();

private:
    void setHeader(HeaderState state);
    void setFooter(FooterState state);
    void followDrag();
    [[nodiscard]] bool refreshBusy() const;
    void startRefresh();
    void startLoad();
    void showBriefly(HeaderState state);
    [[nodiscard]] FooterState footerAtRest() const;

    HeaderState m_header = HeaderState::Idle;
    FooterState m_footer = FooterState::Idle;
    bool m_refreshOnFirstShow = false;
    bool m_firstFrameSeen = false;
    bool m_pullDownEnabled = true;
    bool m_pullUpEnabled = true;
    bool m_dragging = false;
    bool m_refreshMayFail = false; // a refresh started and has not been reported failed
    bool m_loadFailed = false;     // the last load failed and no load or refresh ran since
    qreal m_top = 0;
    qreal m_bottom = 0;
    qreal m_headerTrigger = defaultHeaderTrigger;
    qreal m_footerTrigger = defaultFooterTrigger;
    int m_completedDuration = defaultCompletedDuration;
    // While its page is inactive a brief message stays up and keeps the rest of its time.
    ActivityTimer *m_completedTimer;
};

} // namespace plivet
