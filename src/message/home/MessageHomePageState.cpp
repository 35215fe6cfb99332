#include "message/home/MessageHomePageState.h"

#include "message/home/SavedRows.h"
#include "common/async/Unhandled.h"
#include "common/console/Console.h"
#include "common/i18n/Language.h"
#include "message/model/MessageApiImpl.h"
#include "common/net/NetUtil.h"
#include "common/toast/Toast.h"

#include <algorithm>

namespace plivet::message {

namespace {
// The context of the counted announcements (QT_TRANSLATE_N_NOOP names it for the tools).
constexpr char kAnnouncements[] = "MessageHomeAnnouncement";
} // namespace

MessageHomePageState::MessageHomePageState(Params params, QObject *parent)
    : QObject(parent)
    , params(std::move(params))
    , _pullController(new RefreshController(true, this))
    , _rows(new MessageListModel(this))
{
    connect(_pullController, &RefreshController::refreshRequested, this, [this] { runDetached(u"message_home refresh"_qs, _onRefresh()); });
    connect(_pullController, &RefreshController::loadRequested, this, [this] { runDetached(u"message_home load"_qs, _onLoading()); });
    connect(&Language::instance(), &Language::changed, this, &MessageHomePageState::listActionsChanged);
}

void MessageHomePageState::initState()
{
    // The page's own requests carry its address and Cookie themselves: the shared settings
    // are process-wide, and the next page that configures them wins. Without a "host" the
    // address is the module's (ApiSettings) as it is now; without a "Cookie", none goes.
    const bool hasMap = params && params->is_object();
    Json cookie;
    if (hasMap) {
        if (const auto given = params->find("Cookie"); given != params->end())
            cookie = *given;
    }
    _login = PageLogin::atModuleAddress(std::move(cookie));
    _requestOptions = _login.requestOptions();

    if (!hasMap) {
        Console::print(u"message_home: no parameter map, HTTP settings left as they are"_qs);
        return;
    }
    if (params->empty())
        return;
    const auto host = params->find("host");
    if (host == params->end() || !host->is_string() || host->get_ref<const std::string &>().empty()) {
        Console::print(u"message_home: no \"host\" text in the parameter map, HTTP settings left as they are"_qs);
        return;
    }
    HttpConfig config;
    config.options = NetUtil::getDefOptions();
    Console::print(u"----22222222222222-----"_qs);
    config.nativeCookie = Json{{"Cookie", _login.cookie}};
    config.options.baseUrl = toQString(host->get<std::string>()) + u'/';
    Console::print(u"----33333333333----"_qs);
    _login.baseUrl = *config.options.baseUrl;
    _requestOptions = _login.requestOptions();
    NetUtil::instance().setConfig(config);
}

void MessageHomePageState::releaseLogin()
{
    NetUtil::forgetCookie(_login.cookie);
}

Json MessageHomePageState::savedState() const
{
    return Json{{"rows", savedRowsOf(_dataList)}, {"page", _shownPage}, {"hasMore", _hasMore}};
}

void MessageHomePageState::restoreState(const SavedMessageList &state)
{
    _dataList = state.rows;
    _shownPage = int(state.page);
    _hasMore = state.hasMore;
    _setPage(_shownPage);
    _rows->setItems(_dataList);
    _pullController->setRefreshOnFirstShow(false); // the rows are here already
    if (!_hasMore)
        _pullController->loadNoData();
    Console::print(u"message_home: restored page=%1 rows=%2"_qs.arg(_page).arg(_dataList.size()));
}

QCoro::Task<> MessageHomePageState::_onRefresh()
{
    const AsyncGuard::Ticket alive = _guard.ticket();
    const quint64 refresh = ++_refreshes;
    _refreshing = true;
    _setPage(1);
    MessagePage fetched;
    std::exception_ptr failure;
    try {
        fetched = co_await _fetchListData(refresh);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return; // the page went, and its control with it
    if (refresh != _refreshes) {
        // A newer refresh owns the rows, the counter and the header now.
        Console::print(u"message_home: refresh overtaken by a newer one, its answer dropped"_qs);
        co_return;
    }
    _refreshing = false;
    if (failure) {
        // The rows on screen are still those of the pages shown before: carry on from there.
        _setPage(_shownPage);
        if (_mounted) {
            _showFailure(u"refresh"_qs, failure);
            _announce(tr("刷新失败"));
        }
        _report(PullReport::RefreshFailed);
        if (!_hasMore)
            _report(PullReport::NoMoreData);
        co_return;
    }
    if (_mounted) {
        _dataList = std::move(fetched.list);
        _hasMore = fetched.hasMore;
        _shownPage = 1;
        ++_rowsReplaced;
        _rows->setItems(_dataList);
        Console::print(u"message_home: refreshed page=%1 rows=%2"_qs.arg(_page).arg(_dataList.size()));
        _announce(Language::counted(kAnnouncements, QT_TRANSLATE_N_NOOP("MessageHomeAnnouncement", "刷新完成，共 %1 条"), _dataList.size()));
    }
    _report(PullReport::RefreshCompleted);
    if (_mounted && !_hasMore)
        _report(PullReport::NoMoreData);
}

QCoro::Task<> MessageHomePageState::_onLoading()
{
    const AsyncGuard::Ticket alive = _guard.ticket();
    if (_refreshing || !_hasMore) {
        // A refresh is about to replace the rows with page 1, so a page appended now would
        // land on the old list; after the last page there is nothing to ask for.
        Console::print(u"message_home: load skipped (%1)"_qs.arg(_refreshing ? u"refresh running"_qs : u"no more data"_qs));
        _report(PullReport::LoadComplete);
        if (!_hasMore) {
            _report(PullReport::NoMoreData);
            if (_mounted)
                _announce(tr("没有更多数据了"));
        }
        co_return;
    }
    const int asked = _page + 1;
    const quint64 refreshesBefore = _refreshes;
    const quint64 rowsBefore = _rowsReplaced;
    _setPage(asked);
    MessagePage fetched;
    std::exception_ptr failure;
    try {
        fetched = co_await _fetchMesssageList(asked);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (_rowsReplaced != rowsBefore || (failure && _refreshes != refreshesBefore)) {
        // A refresh has put page 1 on screen since, or one is under way and will say how it
        // went: this page belongs to rows that are gone, and the counter is the refresh's.
        Console::print(u"message_home: load of page=%1 dropped, a refresh came after it"_qs.arg(asked));
        _report(PullReport::LoadComplete);
        co_return;
    }
    if (failure) {
        _setPage(_shownPage); // the next pull-up asks for the same page again
        if (_mounted) {
            _showFailure(u"load"_qs, failure);
            _announce(tr("加载失败"));
        }
        _report(PullReport::LoadFailed);
        co_return;
    }
    if (_mounted) {
        // Also while a newer refresh is still out: should it fail, these rows stay.
        _dataList.append(fetched.list);
        _hasMore = fetched.hasMore;
        _shownPage = asked;
        // A refresh that started after this load and has failed meanwhile set the counter
        // back to the pages shown then; it follows these rows. One still out keeps it.
        if (!_refreshing)
            _setPage(_shownPage);
        _rows->appendItems(fetched.list);
        Console::print(u"message_home: loaded page=%1 rows=%2"_qs.arg(asked).arg(_dataList.size()));
        const qsizetype added = fetched.list.size();
        _announce(_hasMore ? Language::counted(kAnnouncements, QT_TRANSLATE_N_NOOP("MessageHomeAnnouncement", "新增 %1 条"), added)
                           : Language::counted(kAnnouncements, QT_TRANSLATE_N_NOOP("MessageHomeAnnouncement", "新增 %1 条，没有更多数据了"), added));
    }
    _report(PullReport::LoadComplete);
    if (_mounted && !_hasMore)
        _report(PullReport::NoMoreData);
}

QCoro::Task<MessagePage> MessageHomePageState::_fetchListData(quint64 refresh)
{
    const AsyncGuard::Ticket alive = _guard.ticket();
    MessagePage result;
    result.list = co_await _fetchNewestInfo();
    if (!alive || refresh != _refreshes)
        co_return result; // dropped by the caller: no message page, no report to the control
    const MessagePage messages = co_await _fetchMesssageList(1);
    result.list.append(messages.list);
    result.hasMore = messages.hasMore;
    co_return result;
}

QCoro::Task<QList<ListItemPtr>> MessageHomePageState::_fetchNewestInfo()
{
    co_return co_await MessageApiImpl::fetchNewest(_requestOptions);
}

QCoro::Task<MessagePage> MessageHomePageState::_fetchMesssageList(int page)
{
    _report(PullReport::RefreshCompleted);
    const AsyncGuard::Ticket alive = _guard.ticket();
    MessagePage answer = co_await MessageApiImpl::fetchMessages(page, MessageApiImpl::kPageSize, _requestOptions);
    if (alive)
        _messageList = answer.list;
    co_return answer;
}

QStringList MessageHomePageState::listActions()
{
    return {tr("刷新"), tr("加载更多")};
}

void MessageHomePageState::runListAction(const QString &name)
{
    using Footer = RefreshController::FooterState;
    const bool loadRuns = _pullController->footerState() == Footer::Loading;
    if (name == tr("刷新")) {
        if (!_pullController->requestRefresh())
            _announce(loadRuns ? _pullController->footerText() : _pullController->headerText());
    } else if (name == tr("加载更多")) {
        if (!_pullController->requestLoad())
            _announce(loadRuns || _pullController->footerState() == Footer::NoMore ? _pullController->footerText()
                                                                                    : _pullController->headerText());
    }
}

void MessageHomePageState::_announce(const QString &text)
{
    // A screen reader speaks on a change of the text: the same outcome twice is two changes.
    if (!_announcement.isEmpty()) {
        _announcement.clear();
        Q_EMIT announcementChanged();
    }
    _announcement = text;
    Q_EMIT announcementChanged();
}

void MessageHomePageState::_setPage(int page)
{
    if (_page == page)
        return;
    _page = page;
    Q_EMIT pageChanged();
}

void MessageHomePageState::_showFailure(const QString &flow, const std::exception_ptr &error)
{
    Console::print(u"message_home: %1 failed page=%2: %3"_qs.arg(flow).arg(_page).arg(errorText(error)));
    Toast::show(_context.data(), MessageApiImpl::toastText(error));
}

void MessageHomePageState::_report(PullReport report)
{
    Q_EMIT pullReported(report);
    switch (report) {
    case PullReport::RefreshCompleted: _pullController->refreshCompleted(); break;
    case PullReport::LoadComplete: _pullController->loadComplete(); break;
    case PullReport::NoMoreData: _pullController->loadNoData(); break;
    case PullReport::RefreshFailed: _pullController->refreshFailed(); break;
    case PullReport::LoadFailed: _pullController->loadFailed(); break;
    }
}

} // namespace plivet::message
