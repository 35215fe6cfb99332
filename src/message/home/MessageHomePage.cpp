#include "MessageHomePage.h"

#include "MessageHomePageState.h"

namespace plivet {

MessageHomePage::MessageHomePage(Params params, QObject *parent)
    : Page(parent)
    , m_params(std::move(params))
    , m_state(new _MessageHomePageState(m_params, this))
{
    // The set-up runs before the view is made from the page.
    m_state->initState();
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
