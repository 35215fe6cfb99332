#pragma once

#include "common/live/BaseModel.h"

#include <QQuickItem>

#include <optional>

namespace plivet {

// The reputation page's view model.
class ReputationsModel : public BaseModel
{
    Q_OBJECT
public:
    ReputationsModel(std::optional<QString> cookie, std::optional<qint64> userId, QObject *parent = nullptr)
        : BaseModel(parent), m_cookie(std::move(cookie)), m_userId(userId)
    {
    }

    [[nodiscard]] const std::optional<QString> &cookie() const { return m_cookie; }
    [[nodiscard]] std::optional<qint64> userId() const { return m_userId; }

    void init(QQuickItem *context) { Q_UNUSED(context); }
    void dispose() {}

private:
    std::optional<QString> m_cookie;
    std::optional<qint64> m_userId;
};

} // namespace plivet
