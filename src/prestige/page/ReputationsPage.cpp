#include "prestige/page/ReputationsPage.h"

#include "bridge/ModuleFiles.h"

namespace plivet {

ReputationsPage::ReputationsPage(ReputationsModel *model)
    : m_model(model)
    , m_state(new ReputationsState(model, this))
{
    m_model->setParent(this);
}

QUrl ReputationsPage::source() const
{
    return moduleFile(u"prestige/page/ReputationsView.qml");
}

void ReputationsPage::initState(QQuickItem *context)
{
    Page::initState(context);
    m_state->initState(context);
}

void ReputationsPage::dispose()
{
    m_state->dispose();
}

} // namespace plivet
