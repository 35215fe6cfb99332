#include "feedback/CommentSuggest.h"

#include "bridge/ModuleFiles.h"
#include "bridge/ViewScroll.h"
#include "common/console/Console.h"
#include "common/i18n/Language.h"

namespace plivet {

namespace {
// The form's inputs and its scrolling body, as the view names them.
const QString kSuggestionInput = u"suggestionInput"_qs;
const QString kContactInput = u"contactInput"_qs;
const QString kBody = u"feedbackBody"_qs;

void putText(const QQuickItem *view, const QString &input, const Json &state, const char *key)
{
    const auto text = state.find(key);
    QObject *target = view ? view->findChild<QObject *>(input) : nullptr;
    if (target && text != state.end() && text->is_string()) // the input hands it on to its controller
        target->setProperty("text", toQString(text->get<std::string>()));
}
} // namespace

CommentSuggest::CommentSuggest(Params params, QObject *parent)
    : Page(parent)
    , m_home{title(), std::move(params)}
    , m_state(new feedback::CommentSuggestPageState(m_home, this))
{
    connect(&Language::instance(), &Language::changed, this, &CommentSuggest::titleChanged);
}

QString CommentSuggest::title()
{
    return tr("意见与建议");
}

QUrl CommentSuggest::source() const
{
    return moduleFile(u"feedback/CommentSuggestApp.qml");
}

void CommentSuggest::initState(QQuickItem *context)
{
    Page::initState(context);
    m_state->initState(context);
    if (m_restored.is_object()) {
        putText(context, kSuggestionInput, m_restored, "suggestion");
        putText(context, kContactInput, m_restored, "contact");
        const auto scroll = m_restored.find("scroll");
        if (scroll != m_restored.end() && scroll->is_number())
            ViewScroll::restore(context, kBody, scroll->get<double>());
    }
}

QByteArray CommentSuggest::saveState() const
{
    const Json state{{"suggestion", toStd(m_state->suggestionController()->text())},
                     {"contact", toStd(m_state->contactController()->text())},
                     {"scroll", ViewScroll::offsetOf(context(), kBody)}};
    const std::vector<std::uint8_t> bytes = Json::to_cbor(state);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

void CommentSuggest::restoreState(const QByteArray &state)
{
    Json saved = Json::from_cbor(state.constBegin(), state.constEnd(), true, false);
    if (saved.is_discarded() || !saved.is_object()) {
        Console::print(u"comment_suggest: the saved state is not readable; the page opens as new"_qs);
        return;
    }
    m_restored = std::move(saved);
}

} // namespace plivet
