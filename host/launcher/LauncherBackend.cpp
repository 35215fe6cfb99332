/*
 * Builds the list of pages the launcher offers and opens the one that is chosen. The constructor
 * fills texts and entries once, for one locale; open then reads an entry back and hands its route
 * and parameters to the host.
 */
#include "host/launcher/LauncherBackend.h"

#include "host/DesktopHost.h"

#include <QVariantMap>

namespace plivethost {

namespace {

// The launcher's texts in one language.
struct LauncherTexts
{
    QString heading, hint, prestige, album, feedback, messages;
};

LauncherTexts textsFor(const QLocale &locale)
{
    if (locale.language() == QLocale::English)
        return {u"plivet demo"_qs, u"Host app · tap to open a module page"_qs, u"My Expert Reputation"_qs,
                u"Choose Photos"_qs, u"Feedback"_qs, u"Messages"_qs};
    // QLocale derives the script from the territory, so zh_TW lands here while zh_CN falls through
    // to the last set, as does any other language.
    if (locale.language() == QLocale::Chinese && locale.script() == QLocale::TraditionalChineseScript)
        return {u"plivet 示範"_qs, u"宿主應用 · 點擊開啟模組頁面"_qs, u"我的專家聲望"_qs, u"選擇照片"_qs,
                u"意見與建議"_qs, u"訊息"_qs};
    return {u"plivet 演示"_qs, u"宿主应用 · 点击打开模块页面"_qs, u"我的专家声望"_qs, u"选择照片"_qs,
            u"意见与建议"_qs, u"消息"_qs};
}

} // namespace

LauncherBackend::LauncherBackend(DesktopHost *host, QString apiBase, const QLocale &locale, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_rightToLeft(locale.textDirection() == Qt::RightToLeft)
{
    const LauncherTexts texts = textsFor(locale);
    m_heading = texts.heading;
    m_hint = texts.hint;
    const auto add = [this](const QString &title, const QString &route, const plivet::Json &params) {
        // The parameters are stored as JSON text, a plain string that QML can hold, and open
        // parses them again.
        m_entries.append(QVariantMap{{u"title"_qs, title},
                                     {u"route"_qs, route},
                                     {u"params"_qs, QString::fromStdString(params.dump())}});
    };
    add(texts.prestige, u"prestige"_qs, {{"cookie", "demo-session"}, {"userId", 7}});
    add(texts.album, u"album"_qs, {{"needCamera", true}, {"maxCount", 2}});
    add(texts.feedback, u"comment_suggest"_qs, {{"Cookie", "demo-session"}});
    add(texts.messages, u"message_home"_qs, {{"Cookie", "demo-session"}, {"host", apiBase.toStdString()}});
}

void LauncherBackend::open(int index)
{
    // The index comes from QML. With the four entries added above, 0 to 3 are valid and anything
    // else is ignored.
    if (index < 0 || index >= m_entries.size())
        return;
    const QVariantMap entry = m_entries.at(index).toMap();
    // Parsed anew for each opening, so two pages opened from one entry share no parameter object.
    auto params = std::make_shared<plivet::Json>(
        plivet::Json::parse(entry.value(u"params"_qs).toString().toStdString()));
    m_host->openRoute(entry.value(u"route"_qs).toString(), params);
}

} // namespace plivethost
