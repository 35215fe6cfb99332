#pragma once

#include "prestige/page/ReputationsModel.h"
#include "prestige/page/ReputationsState.h"
#include "bridge/Page.h"

namespace plivet {

// The page of the route "prestige": owns its view model and its state, which takes the same
// model. Its view, ReputationsView.qml, draws from the state.
class ReputationsPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the reputation router")
    Q_PROPERTY(plivet::ReputationsState *state READ state CONSTANT)

public:
    explicit ReputationsPage(ReputationsModel *model);

    [[nodiscard]] ReputationsModel *model() const { return m_model; }
    [[nodiscard]] ReputationsState *state() const { return m_state; }
    [[nodiscard]] QUrl source() const override;

    void initState(QQuickItem *context) override;
    void dispose() override;

private:
    ReputationsModel *m_model;
    ReputationsState *m_state;
};

} // namespace plivet
