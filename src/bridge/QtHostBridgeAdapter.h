#pragma once

#include <plivet/HostBridge.h>
#include <plivet/QtHostBridge.h>

#include <memory>
#include <vector>

namespace plivet {

// Puts a host's QtHostBridge behind the module's one HostBridge: maps become the JSON objects
// the pages read, and every close request hands the host back the very map it passed.
class QtHostBridgeAdapter final : public HostBridge
{
public:
    static QtHostBridgeAdapter &instance();

    void setHost(QtHostBridge *host) { m_host = host; }

    // The JSON the page reads for the host's `map`, remembered for the close request;
    // values no page reads are left out with a console line that names `call`.
    Params paramsFor(const QVariantMap &map, const char *call);

    void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) override;
    void showContainer(QQuickItem *container, const QString &uniqueId, const QString &pageName) override;
    void closeContainer(const QString &uniqueId, const QString &pageName, const Params &params,
                        const std::optional<QString> &result) override;
    void setContainerTitle(const QString &uniqueId, const QString &title) override;

private:
    QtHostBridgeAdapter() = default;
    [[nodiscard]] QVariantMap hostMapOf(const Params &params) const;

    struct Passed
    {
        std::weak_ptr<const Json> params; // gone once the page that read it is freed
        QVariantMap map;
    };
    QtHostBridge *m_host = nullptr;
    std::vector<Passed> m_passed;
};

} // namespace plivet
