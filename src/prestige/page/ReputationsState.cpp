#include "prestige/page/ReputationsState.h"

#include "prestige/page/ReputationsBody.h"
#include "prestige/page/ReputationsModel.h"
#include "bridge/ContainerBridge.h"

namespace plivet {

ReputationsState::ReputationsState(ReputationsModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_prestige(LiveBinding::bind<prestige::PrestigeEntity>(
          model->prestigeLive, [](const prestige::PrestigeEntity &entity) {
              return QVariant(prestige::body::reputationsBody(entity));
          },
          this))
{
}

void ReputationsState::initState(QQuickItem *context)
{
    m_context = context;
    m_model->init(context);
}

void ReputationsState::dispose()
{
    m_model->dispose();
}

void ReputationsState::back() const
{
    ContainerBridge::closePage(m_context);
}

} // namespace plivet
