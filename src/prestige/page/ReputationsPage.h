#pragma once

#include "ReputationsModel.h"
#include "bridge/Page.h"

namespace plivet {

// The page of the route "prestige"; owns its view model.
class ReputationsPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the reputation router")
public:
    explicit ReputationsPage(ReputationsModel *model) : m_model(model) { m_model->setParent(this); }

    [[nodiscard]] ReputationsModel *model() const { return m_model; }
    [[nodiscard]] QUrl source() const override { return QUrl(u"qrc:/Plivet/src/prestige/page/ReputationsPage.qml"_qs); }
    void initState(QQuickItem *context) override
    {
        Page::initState(context);
        m_model->init(context);
    }
    void dispose() override { m_model->dispose(); }

private:
    ReputationsModel *m_model;
};

} // namespace plivet
