#pragma once

#include "ReputationsModel.h"
#include "bridge/Page.h"
#include "common/live/LiveBinding.h"

namespace plivet {

// The page of the route "prestige"; owns its view model. It is also the page's state: the
// bridge's initState starts the model with the page's root item as context, dispose closes
// it. Its view, ReputationsState.qml, draws the body from `prestige`.
class ReputationsPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the reputation router")
    // The stream-driven builder of the body: no value = loading; else a map made by
    // prestige::body::reputationsBody.
    Q_PROPERTY(plivet::LiveBinding *prestige READ prestige CONSTANT)

public:
    explicit ReputationsPage(ReputationsModel *model);

    [[nodiscard]] ReputationsModel *model() const { return m_model; }
    [[nodiscard]] LiveBinding *prestige() const { return m_prestige; }
    [[nodiscard]] QUrl source() const override;

    void initState(QQuickItem *context) override;
    void dispose() override;

    // The back control: asks the host to close this page's container.
    Q_INVOKABLE void back() const;

private:
    ReputationsModel *m_model;
    LiveBinding *m_prestige;
};

} // namespace plivet
