#include "feedback/CommentSuggestPageState.h"

#include "feedback/CommentSuggestPage.h"
#include "feedback/PendingInputCommit.h"
#include "bridge/ContainerBridge.h"
#include "common/console/Console.h"
#include "common/net/NetUtil.h"
#include "common/toast/Toast.h"

namespace plivet::feedback {

namespace {

// The console hears of every failed send, also one whose page has gone.
QCoro::Task<BaseRespR<Json>> printingFailure(QCoro::Task<BaseRespR<Json>> request)
{
    try {
        co_return co_await std::move(request);
    } catch (...) {
        Console::print(errorText(std::current_exception()));
        throw;
    }
}

} // namespace

CommentSuggestPageState::CommentSuggestPageState(const CommentSuggestPage &widget, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
    , m_suggestionController(new TextInputController(this))
    , m_contactController(new TextInputController(this))
{
}

void CommentSuggestPageState::initState(QQuickItem *context)
{
    m_context = context;
}

void CommentSuggestPageState::confirmClick()
{
    confimSuggestInfo();
}

void CommentSuggestPageState::back()
{
    ContainerBridge::closePage(m_context);
}

void CommentSuggestPageState::confimSuggestInfo()
{
    HttpConfig config;
    config.options = NetUtil::getDefOptions();
    // A copy of every entry of the host's map; opened without one, the form sends as if the
    // map were empty (no Cookie from the host).
    const Params &params = m_widget.params;
    config.nativeCookie = params && params->is_object() ? *params : Json::object();
    NetUtil::instance().setConfig(config);
    // The request itself carries this form's address and Cookie (none when the map has none),
    // whatever other pages have put into the shared settings.
    const auto cookie = config.nativeCookie.find("Cookie");
    m_login = PageLogin{*config.options.baseUrl, cookie == config.nativeCookie.end() ? Json() : *cookie};

    // A word still being composed in an input method belongs to what the user typed.
    commitPendingInput(m_context);
    // Both texts exactly as typed: not trimmed, not checked.
    Json body = Json::object();
    body["content"] = toStd(m_suggestionController->text());
    body["phone"] = toStd(m_contactController->text());
    m_guard.deliver(printingFailure(NetUtil::instance().requestR(Method::post, u"api/v1/suggestion"_qs, std::move(body),
                                                                 m_login.requestOptions())),
                    [this](const BaseRespR<Json> &answer) { _showAnswer(answer); },
                    [this](const std::exception_ptr &) { Toast::show(m_context, tr("提交失败")); });
}

void CommentSuggestPageState::releaseLogin()
{
    NetUtil::forgetCookie(m_login.cookie);
}

void CommentSuggestPageState::_showAnswer(const BaseRespR<Json> &answer)
{
    if (answer.code == 0) {
        Toast::show(m_context, tr("提交成功"));
        ContainerBridge::closePage(m_context);
    } else {
        Toast::show(m_context, answer.msg);
    }
}

} // namespace plivet::feedback
