#pragma once

#include "MessageHomePageState.h"
#include "bridge/Page.h"
#include "common/json/Json.h"

namespace plivet {

// The page of the route "message_home"; holds the host's map itself (possibly none) and makes
// its state with it. The page never closes itself.
class MessageHomePage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page registry")
    Q_PROPERTY(plivet::_MessageHomePageState *state READ state CONSTANT)

public:
    explicit MessageHomePage(Params params, QObject *parent = nullptr);

    [[nodiscard]] const Params &params() const { return m_params; }
    [[nodiscard]] _MessageHomePageState *state() const { return m_state; }
    [[nodiscard]] QUrl source() const override { return QUrl(u"qrc:/Plivet/src/message/home/MessageHomeView.qml"_qs); }

    void initState(QQuickItem *context) override;
    void dispose() override;

private:
    Params m_params;
    _MessageHomePageState *m_state;
};

} // namespace plivet
