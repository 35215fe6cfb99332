#include "MessageHomePageState.h"

#include "common/console/Console.h"
#include "common/net/NetUtil.h"

#include <QPointer>

#include <qcoro/qcorotimer.h>

#include <chrono>

namespace plivet {

namespace {

// Resumes on a later turn of the event loop, as every answer of a real source would.
QCoro::Task<> laterTurn()
{
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

} // namespace

_MessageHomePageState::_MessageHomePageState(Params params, QObject *parent)
    : QObject(parent)
    , params(std::move(params))
    , _pullController(new RefreshController(true, this))
    , _rows(new MessageListModel(this))
{
    connect(_pullController, &RefreshController::refreshRequested, this, [this] { _onRefresh(); });
    connect(_pullController, &RefreshController::loadRequested, this, [this] { _onLoading(); });
}

void _MessageHomePageState::initState()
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

QCoro::Task<> _MessageHomePageState::_onRefresh()
{
    QPointer<_MessageHomePageState> self(this);
    _setPage(1);
    QList<ListItemPtr> list = co_await _fetchListData();
    if (!self)
        co_return; // the page went, and its control with it
    if (_mounted) {
        _dataList = std::move(list);
        _rebuild();
        Console::print(u"message_home: refreshed page=%1 rows=%2"_qs.arg(_page).arg(_dataList.size()));
    }
    _report(PullReport::RefreshCompleted);
}

QCoro::Task<> _MessageHomePageState::_onLoading()
{
    QPointer<_MessageHomePageState> self(this);
    _setPage(_page + 1);
    QList<ListItemPtr> list = co_await _fetchMesssageList();
    if (!self)
        co_return;
    if (_mounted) {
        _dataList.append(list);
        _rebuild();
        Console::print(u"message_home: loaded page=%1 rows=%2"_qs.arg(_page).arg(_dataList.size()));
    }
    _report(PullReport::LoadComplete);
}

QCoro::Task<QList<ListItemPtr>> _MessageHomePageState::_fetchListData()
{
    QPointer<_MessageHomePageState> self(this);
    QList<ListItemPtr> result = co_await _fetchNewestInfo();
    if (!self)
        co_return result;
    const QList<ListItemPtr> messages = co_await _fetchMesssageList();
    result.append(messages);
    co_return result;
}

QCoro::Task<QList<ListItemPtr>> _MessageHomePageState::_fetchNewestInfo()
{
    co_await laterTurn();
    co_return QList<ListItemPtr>();
}

QCoro::Task<QList<ListItemPtr>> _MessageHomePageState::_fetchMesssageList()
{
    _report(PullReport::RefreshCompleted);
    // The list itself: QList shares its data, so no entry is copied here.
    QList<ListItemPtr> list = _messageList;
    co_await laterTurn();
    co_return list;
}

void _MessageHomePageState::_setPage(int page)
{
    if (_page == page)
        return;
    _page = page;
    Q_EMIT pageChanged();
}

void _MessageHomePageState::_rebuild()
{
    _rows->setItems(_dataList);
}

void _MessageHomePageState::_report(PullReport report)
{
    Q_EMIT pullReported(report);
    if (report == PullReport::RefreshCompleted)
        _pullController->refreshCompleted();
    else
        _pullController->loadComplete();
}

} // namespace plivet
