/*
 * Ties the message list's state object to the page's life cycle. The constructor sets the state
 * up, `restoreState` may then fill in saved rows, and `initState` hands over the view's item and
 * marks the state as shown. Saving combines the state's rows with the scroll offset read from the
 * view.
 */
#include "message/home/MessageHomePage.h"

#include "bridge/ModuleFiles.h"
#include "bridge/ViewScroll.h"
#include "common/console/Diagnostics.h"
#include "message/home/SavedRows.h"

namespace plivet {

namespace {
const QString kListName = u"message-list"_qs; // the list the view draws the rows in
}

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
    // `restoreState` has to run before this for its offset to count; without one the offset is 0.
    ViewScroll::restore(context, kListName, m_restoredScroll);
}

QByteArray MessageHomePage::saveState() const
{
    return writeMessageHomeState(m_state->savedState(), ViewScroll::offsetOf(context(), kListName));
}

void MessageHomePage::restoreState(const QByteArray &state)
{
    QString why;
    const std::optional<SavedMessageList> saved = readMessageHomeState(state, &why);
    if (!saved) {
        Diagnostics::warn(lcState(), u"message_home: the saved state is not readable (%1); the page opens as new"_qs.arg(why));
        return;
    }
    m_state->restoreState(*saved);
    m_restoredScroll = saved->scroll;
}

void MessageHomePage::dispose()
{
    // The state lives on as the page's child, so an answer may still arrive; this flag keeps it
    // off the screen.
    m_state->setMounted(false);
    m_state->releaseLogin();
}

} // namespace plivet
