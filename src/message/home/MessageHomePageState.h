#pragma once

#include "message/model/ListItem.h"
#include "message/model/MessageApiImpl.h"
#include "message/home/MessageListModel.h"
#include "message/home/SavedRows.h"
#include "common/async/AsyncGuard.h"
#include "common/json/Json.h"
#include "common/net/HttpOptions.h"
#include "common/net/PageLogin.h"
#include "common/ui/RefreshController.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <exception>

namespace plivet::message {

// The message page's state: the HTTP set-up from the host's map, the rows, the paging counter
// and the refresh / load-more cycles that the pull-to-refresh control drives.
//
// The control calls for a refresh once after the first frame and on every pull down, for a
// load on every pull up at the end of the list. Each flow waits for its fetches (later turns
// of the event loop), puts the result on screen only while the page is still shown, and then
// reports its end to the control. A refresh reports refreshCompleted twice (from inside the
// message fetch, then at its end); a load reports refreshCompleted from inside the message
// fetch, then loadComplete. The control is the state's own and goes away with the page.
//
// Flows may overlap: the header rests after the message fetch's early report, so the user can
// pull again while an answer is still out. Only the newest refresh may change the screen: an
// older one that answers late drops its answer without a word to the control, and a load-more
// whose rows a refresh has replaced in the meantime drops its page. Every fetch names the page
// it asks for, so no flow reads a counter that another one has moved.
//
// The message fetches carry the page's own base address and Cookie per request (PageLogin):
// the shared settings that the set-up writes are process-wide, and another page may overwrite
// them. Closing the page takes its Cookie out of the shared settings again.
class MessageHomePageState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by MessageHomePage")
    Q_PROPERTY(plivet::RefreshController *pullController READ pullController CONSTANT)
    Q_PROPERTY(plivet::MessageListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString announcement READ announcement NOTIFY announcementChanged)
    Q_PROPERTY(QStringList listActions READ listActions NOTIFY listActionsChanged)

public:
    // What the state tells its pull-to-refresh control, in the order it tells it.
    enum class PullReport { RefreshCompleted, LoadComplete, NoMoreData, RefreshFailed, LoadFailed };
    Q_ENUM(PullReport)

    explicit MessageHomePageState(Params params, QObject *parent = nullptr);

    // The set-up: configures the shared NetUtil from the map's "Cookie" and "host", and keeps
    // both for the page's own requests. Runs once, before the page is first drawn.
    void initState();
    // The page closes: its Cookie leaves the shared settings (unless another page wrote it since).
    void releaseLogin();

    // Whether the page is on screen; results that arrive while it is not are dropped.
    void setMounted(bool mounted) { _mounted = mounted; }
    // The item toasts start from.
    void setContext(QQuickItem *context) { _context = context; }
    [[nodiscard]] bool mounted() const { return _mounted; }

    // What the user sees, for a page recreated in this process: the rows and how far they
    // were paged. A restored state shows those rows at once instead of fetching on first show.
    [[nodiscard]] Json savedState() const;
    void restoreState(const SavedMessageList &state);

    [[nodiscard]] RefreshController *pullController() const { return _pullController; }
    [[nodiscard]] MessageListModel *rows() const { return _rows; }
    // The number of the message page last asked for: 1 after a refresh, one more per load.
    [[nodiscard]] int page() const { return _page; }
    // The entries on screen, in display order.
    [[nodiscard]] const QList<ListItemPtr> &dataList() const { return _dataList; }
    // The entries of the message page last fetched, and whether the API has more after the
    // rows on screen.
    [[nodiscard]] const QList<ListItemPtr> &messageList() const { return _messageList; }
    [[nodiscard]] bool hasMore() const { return _hasMore; }
    // What the page's requests lay over the shared settings: its base address and Cookie.
    [[nodiscard]] const std::optional<HttpOptions> &requestOptions() const { return _requestOptions; }
    // The host's map as the page handed it over (possibly none).
    [[nodiscard]] const Params &hostParams() const { return params; }

    // The list's actions for screen readers, which cannot pull: "刷新" and "加载更多" start the
    // same cycles as a pull-down and a pull-up; while one runs, or after the last page, the
    // announcement says why nothing started. Unknown names do nothing. The names follow the
    // language (listActionsChanged).
    [[nodiscard]] static QStringList listActions();
    Q_INVOKABLE void runListAction(const QString &name);
    // What a screen reader says about the last refresh or load that changed the screen: the
    // rows it brought, "刷新失败", "没有更多数据了" ... Cleared and set again for a repeat.
    [[nodiscard]] QString announcement() const { return _announcement; }

Q_SIGNALS:
    void pageChanged();
    void pullReported(plivet::message::MessageHomePageState::PullReport report);
    void announcementChanged();
    void listActionsChanged();

private:
    QCoro::Task<> _onRefresh();
    QCoro::Task<> _onLoading();
    // The newest information, then message page 1; skips the message page when a newer
    // refresh has started in between.
    QCoro::Task<MessagePage> _fetchListData(quint64 refresh);
    QCoro::Task<QList<ListItemPtr>> _fetchNewestInfo();
    QCoro::Task<MessagePage> _fetchMesssageList(int page);

    void _setPage(int page);
    void _report(PullReport report);
    void _showFailure(const QString &flow, const std::exception_ptr &error);
    void _announce(const QString &text);

    Params params;
    QList<ListItemPtr> _messageList;
    QList<ListItemPtr> _dataList;
    int _page = 1;
    RefreshController *_pullController;
    MessageListModel *_rows;
    PageLogin _login;
    std::optional<HttpOptions> _requestOptions; // _login's, laid over the shared settings
    int _shownPage = 1;       // the last message page whose rows are on screen
    bool _hasMore = true;     // whether the rows on screen have a further page
    quint64 _refreshes = 0;   // refreshes started; the newest one's number
    quint64 _rowsReplaced = 0; // how often a refresh has put new rows on screen
    bool _refreshing = false; // the newest refresh waits for its fetches
    bool _mounted = false;
    QPointer<QQuickItem> _context;
    QString _announcement;
    AsyncGuard _guard;
};

} // namespace plivet::message
