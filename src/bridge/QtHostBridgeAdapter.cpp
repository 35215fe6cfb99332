/*
 * Translates between a host that speaks variant maps and a bridge that speaks shared JSON objects.
 * Maps coming in are converted by paramsFor(), which remembers each pair; on a close request the
 * JSON object leads back to the host's map. The other calls are forwarded as they are, and without
 * a host they do nothing.
 */
#include "bridge/QtHostBridgeAdapter.h"

#include "bridge/ModuleThread.h"
#include "common/console/Console.h"
#include "common/json/VariantJson.h"

#include <algorithm>

namespace plivet {

QtHostBridgeAdapter &QtHostBridgeAdapter::instance()
{
    static QtHostBridgeAdapter adapter;
    return adapter;
}

Params QtHostBridgeAdapter::paramsFor(const QVariantMap &map, const char *call)
{
    // Collects what the conversion could not take, so that the loop below can report each one.
    QStringList leftOut;
    auto params = std::make_shared<Json>(jsonFromVariantMap(map, &leftOut));
    for (const QString &value : std::as_const(leftOut)) {
        Console::print(u"%1: the parameter %2 is of a type no page reads; it is left out"_qs
                           .arg(QLatin1String(call), value));
    }
    // Pairs whose JSON object has been freed are dropped before a new one is added, which keeps
    // the list from growing with each opened page.
    std::erase_if(m_passed, [](const Passed &passed) { return passed.params.expired(); });
    m_passed.push_back({params, map});
    return params;
}

QVariantMap QtHostBridgeAdapter::hostMapOf(const Params &params) const
{
    if (!params)
        return {};
    // Compares the shared objects by identity, not content: two pages opened with equal maps keep
    // separate entries.
    const auto passed = std::find_if(m_passed.begin(), m_passed.end(), [&](const Passed &p) {
        return p.params.lock() == params;
    });
    if (passed != m_passed.end())
        return passed->map;
    // Opened with the JSON form of openPage while this bridge is set.
    return variantFromJson(*params).toMap();
}

void QtHostBridgeAdapter::queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer)
{
    // Without a host `answer` is never called, so the caller gets no reply, not even an empty one.
    if (!m_host)
        return;
    m_host->queryStartPage([answer = std::move(answer)](std::optional<QtStartPageInfo> info) {
        // Checked inside the callback because the host decides when and on which thread it
        // answers; paramsFor() changes the shared list.
        if (!onModuleThread("queryStartPage"))
            return; // not counted: the host may still answer on the right thread
        if (!info) {
            answer(std::nullopt);
            return;
        }
        Params params = QtHostBridgeAdapter::instance().paramsFor(info->params, "queryStartPage");
        answer(StartPageInfo{info->pageName, std::move(params), info->uniqueId});
    });
}

void QtHostBridgeAdapter::showContainer(QQuickItem *container, const QString &uniqueId, const QString &pageName)
{
    if (m_host)
        m_host->showContainer(container, uniqueId, pageName);
}

void QtHostBridgeAdapter::closeContainer(const QString &uniqueId, const QString &pageName, const Params &params,
                                         const std::optional<QString> &result)
{
    // Null params reach the host as an empty map.
    if (m_host)
        m_host->closeContainer(uniqueId, pageName, hostMapOf(params), result);
}

void QtHostBridgeAdapter::setContainerTitle(const QString &uniqueId, const QString &title)
{
    if (m_host)
        m_host->setContainerTitle(uniqueId, title);
}

} // namespace plivet
