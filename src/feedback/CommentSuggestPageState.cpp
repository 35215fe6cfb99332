#include "CommentSuggestPageState.h"

#include "CommentSuggestPage.h"
#include "PendingInputCommit.h"
#include "bridge/ContainerBridge.h"
#include "common/console/Console.h"
#include "common/net/NetUtil.h"
#include "common/toast/Toast.h"

namespace plivet {

_CommentSuggestPageState::_CommentSuggestPageState(CommentSuggestPage *widget)
    : QObject(widget)
    , m_widget(widget)
    , m_suggestionController(new TextInputController(this))
    , m_contactController(new TextInputController(this))
{
}

void _CommentSuggestPageState::initState(QQuickItem *context)
{
    m_context = context;
}

void _CommentSuggestPageState::confirmClick()
{
    confimSuggestInfo();
}

void _CommentSuggestPageState::back()
{
    ContainerBridge::closePage(m_context);
}

void _CommentSuggestPageState::confimSuggestInfo()
{
    HttpConfig config;
    config.options = NetUtil::getDefOptions();
    // A copy of every entry of the host's map; opened without one, the form sends as if the
    // map were empty (no Cookie from the host).
    const Params &params = m_widget->params();
    config.nativeCookie = params && params->is_object() ? *params : Json::object();
    NetUtil::instance().setConfig(config);

    // A word still being composed in an input method belongs to what the user typed.
    commitPendingInput(m_context);
    // Both texts exactly as typed: not trimmed, not checked.
    Json body = Json::object();
    body["content"] = toStd(m_suggestionController->text());
    body["phone"] = toStd(m_contactController->text());
    _reportAnswer(NetUtil::instance().requestR(Method::post, u"api/v1/suggestion"_qs, std::move(body)));
}

QCoro::Task<> _CommentSuggestPageState::_reportAnswer(QCoro::Task<BaseRespR<Json>> request)
{
    QPointer<_CommentSuggestPageState> self(this);
    std::optional<BaseRespR<Json>> answer;
    try {
        answer = co_await std::move(request);
    } catch (...) {
        Console::print(errorText(std::current_exception()));
    }
    if (!self)
        co_return;
    if (!answer) {
        Toast::show(m_context, u"提交失败"_qs);
    } else if (answer->code == 0) {
        Toast::show(m_context, u"提交成功"_qs);
        ContainerBridge::closePage(m_context);
    } else {
        Toast::show(m_context, answer->msg);
    }
}

} // namespace plivet
