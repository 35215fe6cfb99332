#include "ReputationsPage.h"

#include "ReputationsBody.h"
#include "bridge/ContainerBridge.h"

namespace plivet {

ReputationsPage::ReputationsPage(ReputationsModel *model)
    : m_model(model)
    , m_prestige(LiveBinding::bind<prestige::PrestigeEntity>(
          model->prestigeLive, [](const prestige::PrestigeEntity &entity) {
              return QVariant(prestige::body::reputationsBody(entity));
          },
          this))
{
    m_model->setParent(this);
}

QUrl ReputationsPage::source() const
{
    return QUrl(u"qrc:/Plivet/src/prestige/page/ReputationsState.qml"_qs);
}

void ReputationsPage::initState(QQuickItem *context)
{
    Page::initState(context);
    m_model->init(context);
}

void ReputationsPage::dispose()
{
    m_model->dispose();
}

void ReputationsPage::back() const
{
    ContainerBridge::closePage(context());
}

} // namespace plivet
