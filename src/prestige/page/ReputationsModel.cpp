#include "prestige/page/ReputationsModel.h"

#include "common/console/Console.h"
#include "common/net/NetUtil.h"
#include "common/net/PageLogin.h"
#include "common/toast/Toast.h"
#include "prestige/service/PrestigeRepository.h"

namespace plivet {

ReputationsModel::ReputationsModel(std::optional<QString> cookie, std::optional<qint64> userId, QObject *parent)
    : BaseModel(parent), m_cookie(std::move(cookie)), m_userId(userId)
{
}

QString ReputationsModel::parameterErrorText(const std::optional<QString> &cookie, std::optional<qint64> userId)
{
    return tr("传递给plivet参数错误！！ \ncookie:%1  \nuserId:%2")
        .arg(cookie ? QString::fromLatin1(kCookieMask) : u"null"_qs, userId ? QString::number(*userId) : u"null"_qs);
}

void ReputationsModel::init(QQuickItem *context)
{
    m_context = context;
    if (!m_cookie || !m_userId) {
        Toast::show(context, parameterErrorText(m_cookie, m_userId));
        return;
    }
    Json headers = Json::object();
    headers["Cookie"] = toStd(*m_cookie);
    NetUtil::addHeadMap = std::move(headers);
    // The request itself carries this page's address and Cookie, whatever the shared
    // settings hold from other pages.
    const PageLogin login = PageLogin::atModuleAddress(toStd(*m_cookie));

    // Nothing is delivered once the model is disposed or gone (it goes with its page,
    // possibly while the request is still in flight).
    prestige::PrestigeRepository::getInstance().getReputations(*m_userId, login.requestOptions()).listen(
        m_guard.wrap([this](std::optional<prestige::PrestigeEntity> entity) { onAnswer(std::move(entity)); }),
        m_guard.wrap([this](const std::exception_ptr &error) { onFailure(error); }));
}

void ReputationsModel::onAnswer(std::optional<prestige::PrestigeEntity> entity)
{
    // An absent value is a status other than 200: nothing to show.
    if (!entity)
        return;
    prestigeLive.notifyView(std::move(entity));
}

void ReputationsModel::onFailure(const std::exception_ptr &error)
{
    const QString text = errorText(error);
    Toast::show(m_context.data(), text);
    Console::print(text);
}

void ReputationsModel::dispose()
{
    if (m_cookie)
        NetUtil::forgetCookie(toStd(*m_cookie));
    m_guard.close();
    prestigeLive.dispost();
}

} // namespace plivet
