#include "host/launcher/LauncherBackend.h"

#include "host/DesktopHost.h"

#include <QVariantMap>

namespace plivethost {

LauncherBackend::LauncherBackend(DesktopHost *host, QString apiBase, QObject *parent)
    : QObject(parent)
    , m_host(host)
{
    const auto add = [this](const QString &title, const QString &route, const plivet::Json &params) {
        m_entries.append(QVariantMap{{u"title"_qs, title},
                                     {u"route"_qs, route},
                                     {u"params"_qs, QString::fromStdString(params.dump())}});
    };
    add(u"我的专家声望"_qs, u"prestige"_qs, {{"cookie", "demo-session"}, {"userId", 7}});
    add(u"选择照片"_qs, u"album"_qs, {{"needCamera", true}, {"maxCount", 2}});
    add(u"意见与建议"_qs, u"comment_suggest"_qs, {{"Cookie", "demo-session"}});
    add(u"消息"_qs, u"message_home"_qs, {{"Cookie", "demo-session"}, {"host", apiBase.toStdString()}});
}

void LauncherBackend::open(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    const QVariantMap entry = m_entries.at(index).toMap();
    auto params = std::make_shared<plivet::Json>(
        plivet::Json::parse(entry.value(u"params"_qs).toString().toStdString()));
    m_host->openRoute(entry.value(u"route"_qs).toString(), params);
}

} // namespace plivethost
