#include "MessageHomePageState.h"

#include "common/async/Unhandled.h"
#include "common/console/Console.h"
#include "MessageApiImpl.h"
#include "common/net/NetUtil.h"
#include "common/toast/Toast.h"

namespace plivet::message {

MessageHomePageState::MessageHomePageState(Params params, QObject *parent)
    : QObject(parent)
    , params(std::move(params))
    , _pullController(new RefreshController(true, this))
    , _rows(new MessageListModel(this))
{
    connect(_pullController, &RefreshController::refreshRequested, this, [this] { runDetached(u"message_home refresh"_qs, _onRefresh()); });
    connect(_pullController, &RefreshController::loadRequested, this, [this] { runDetached(u"message_home load"_qs, _onLoading()); });
}

void MessageHomePageState::initState()
{
    if (!params || !params->is_object()) {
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
    const auto cookie = params->find("Cookie");
    config.nativeCookie = Json{{"Cookie", cookie == params->end() ? Json() : *cookie}};
    config.options.baseUrl = toQString(host->get<std::string>()) + u'/';
    Console::print(u"----33333333333----"_qs);
    NetUtil::instance().setConfig(config);
}

QCoro::Task<> MessageHomePageState::_onRefresh()
{
    const AsyncGuard::Ticket alive = _guard.ticket();
    const int pageBefore = _page;
    _refreshing = true;
    _setPage(1);
    QList<ListItemPtr> list;
    std::exception_ptr failure;
    try {
        list = co_await _fetchListData();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return; // the page went, and its control with it
    _refreshing = false;
    if (failure) {
        // The rows on screen are still those of the pages asked before: carry on from there.
        _setPage(pageBefore);
        if (_mounted)
            _showFailure(u"refresh"_qs, failure);
        _report(PullReport::RefreshFailed);
        if (!_hasMore)
            _report(PullReport::NoMoreData);
        co_return;
    }
    if (_mounted) {
        _dataList = std::move(list);
        _hasMore = _messageHasMore;
        _rows->setItems(_dataList);
        Console::print(u"message_home: refreshed page=%1 rows=%2"_qs.arg(_page).arg(_dataList.size()));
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
        if (!_hasMore)
            _report(PullReport::NoMoreData);
        co_return;
    }
    const int asked = _page + 1;
    _setPage(asked);
    QList<ListItemPtr> list;
    std::exception_ptr failure;
    try {
        list = co_await _fetchMesssageList();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (failure) {
        if (_page == asked)
            _setPage(asked - 1); // the next pull-up asks for the same page again
        if (_mounted)
            _showFailure(u"load"_qs, failure);
        _report(PullReport::LoadFailed);
        co_return;
    }
    if (_mounted) {
        _dataList.append(list);
        _hasMore = _messageHasMore;
        _rows->appendItems(list);
        Console::print(u"message_home: loaded page=%1 rows=%2"_qs.arg(_page).arg(_dataList.size()));
    }
    _report(PullReport::LoadComplete);
    if (_mounted && !_hasMore)
        _report(PullReport::NoMoreData);
}

QCoro::Task<QList<ListItemPtr>> MessageHomePageState::_fetchListData()
{
    const AsyncGuard::Ticket alive = _guard.ticket();
    QList<ListItemPtr> result = co_await _fetchNewestInfo();
    if (!alive)
        co_return result;
    const QList<ListItemPtr> messages = co_await _fetchMesssageList();
    result.append(messages);
    co_return result;
}

QCoro::Task<QList<ListItemPtr>> MessageHomePageState::_fetchNewestInfo()
{
    co_return co_await MessageApiImpl::fetchNewest();
}

QCoro::Task<QList<ListItemPtr>> MessageHomePageState::_fetchMesssageList()
{
    _report(PullReport::RefreshCompleted);
    const AsyncGuard::Ticket alive = _guard.ticket();
    MessagePage answer = co_await MessageApiImpl::fetchMessages(_page);
    if (!alive)
        co_return {};
    _messageList = std::move(answer.list);
    _messageHasMore = answer.hasMore;
    co_return _messageList;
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
