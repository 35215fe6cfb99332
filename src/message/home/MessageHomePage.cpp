#include "message/home/MessageHomePage.h"

#include "bridge/ModuleFiles.h"
#include "bridge/ViewScroll.h"
#include "common/console/Console.h"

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
    ViewScroll::restore(context, kListName, m_restoredScroll);
}

void MessageHomePage::setActive(bool active)
{
    m_state->setActive(active);
}

QByteArray MessageHomePage::saveState() const
{
    Json state = m_state->savedState();
    state["scroll"] = ViewScroll::offsetOf(context(), kListName);
    const std::vector<std::uint8_t> bytes = Json::to_cbor(state);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

void MessageHomePage::restoreState(const QByteArray &state)
{
    const Json saved = Json::from_cbor(state.constBegin(), state.constEnd(), true, false);
    if (saved.is_discarded() || !m_state->restoreState(saved)) {
        Console::print(u"message_home: the saved state is not readable; the page opens as new"_qs);
        return;
    }
    const auto scroll = saved.find("scroll");
    if (scroll != saved.end() && scroll->is_number())
        m_restoredScroll = scroll->get<double>();
}

void MessageHomePage::dispose()
{
    m_state->setMounted(false);
    m_state->releaseLogin();
}

} // namespace plivet
