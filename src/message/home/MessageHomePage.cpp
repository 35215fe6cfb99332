#include "message/home/MessageHomePage.h"

#include "bridge/ModuleFiles.h"

namespace plivet {

MessageHomePage::MessageHomePage(Params params, QObject *parent)
    : Page(parent)
    , m_state(new message::MessageHomePageState(std::move(params), this))
{
    // The set-up runs before the view is made from the page.
    m_state->initState();
}

QUrl MessageHomePage::source() const
{
    return moduleFile(u"message/home/MessageHomeView.qml");
}

void MessageHomePage::initState(QQuickItem *context)
{
    Page::initState(context);
    m_state->setContext(context);
    m_state->setMounted(true);
}

void MessageHomePage::dispose()
{
    m_state->setMounted(false);
}

} // namespace plivet
