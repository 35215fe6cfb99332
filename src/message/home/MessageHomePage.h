#pragma once

#include "message/home/MessageHomePageState.h"
#include "bridge/Page.h"
#include "common/json/Json.h"

namespace plivet {

// The page of the route "message_home": makes its state with the host's map (possibly none),
// which the state then holds. The page never closes itself.
class MessageHomePage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page registry")
    Q_PROPERTY(plivet::message::MessageHomePageState *state READ state CONSTANT)

public:
    explicit MessageHomePage(Params params, QObject *parent = nullptr);

    [[nodiscard]] const Params &params() const { return m_state->hostParams(); }
    [[nodiscard]] message::MessageHomePageState *state() const { return m_state; }
    [[nodiscard]] QUrl source() const override;

    void initState(QQuickItem *context) override;
    void dispose() override;
    [[nodiscard]] QByteArray saveState() const override;
    void restoreState(const QByteArray &state) override;

private:
    message::MessageHomePageState *m_state;
    qreal m_restoredScroll = 0;
};

} // namespace plivet
