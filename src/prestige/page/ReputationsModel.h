#pragma once

#include "common/async/AsyncGuard.h"
#include "common/live/BaseModel.h"
#include "common/live/LiveData.h"
#include "prestige/entity/PrestigeEntity.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace plivet {

// The reputation page's view model: fetches the user's reputation once and publishes it in
// `prestigeLive`. Missing parameters and failures become toasts on the page's context.
class ReputationsModel : public BaseModel
{
    Q_OBJECT
public:
    ReputationsModel(std::optional<QString> cookie, std::optional<qint64> userId, QObject *parent = nullptr);

    // The fetched reputation; without a value until the answer arrives.
    LiveData<prestige::PrestigeEntity> prestigeLive;

    [[nodiscard]] const std::optional<QString> &cookie() const { return m_cookie; }
    [[nodiscard]] std::optional<qint64> userId() const { return m_userId; }

    // Starts the fetch; `context` is the page's root item, where toasts appear.
    void init(QQuickItem *context);
    // Closes prestigeLive. An answer that arrives later is dropped, value or error.
    void dispose();

    // The toast text for missing parameters. The cookie itself is never shown.
    [[nodiscard]] static QString parameterErrorText(const std::optional<QString> &cookie,
                                                    std::optional<qint64> userId);

private:
    void onAnswer(std::optional<prestige::PrestigeEntity> entity);
    void onFailure(const std::exception_ptr &error);

    std::optional<QString> m_cookie;
    std::optional<qint64> m_userId;
    QPointer<QQuickItem> m_context;
    AsyncGuard m_guard; // closed by dispose()
};

} // namespace plivet
