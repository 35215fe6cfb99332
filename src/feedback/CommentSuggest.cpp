/*
 * Ties the feedback form to the page's life: it supplies title and view, hands the view to the
 * form's state, and saves and restores what was typed. A saved state is first decoded and kept,
 * then written into the inputs once the view exists, so restoreState() has to run before
 * initState() to have an effect.
 */
#include "feedback/CommentSuggest.h"

#include "bridge/ModuleFiles.h"
#include "bridge/ViewScroll.h"
#include "common/console/Diagnostics.h"
#include "common/console/Console.h"
#include "common/i18n/Language.h"

namespace plivet {

namespace {
// The form's inputs and its scrolling body, as the view names them.
const QString kSuggestionInput = u"suggestionInput"_qs;
const QString kContactInput = u"contactInput"_qs;
const QString kBody = u"feedbackBody"_qs;

// A missing view, a missing input or an absent text leaves the input as it is.
void putText(const QQuickItem *view, const QString &input, const std::optional<QString> &text)
{
    QObject *target = view ? view->findChild<QObject *>(input) : nullptr;
    if (target && text) // the input hands it on to its controller
        target->setProperty("text", *text);
}
} // namespace

CommentSuggest::CommentSuggest(Params params, QObject *parent)
    : Page(parent)
    , m_home{title(), std::move(params)}
    , m_state(new feedback::CommentSuggestPageState(m_home, this))
{
    // The title is translated at each call, so a language change only has to announce it anew.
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

void CommentSuggest::dispose()
{
    m_state->releaseLogin();
}

void CommentSuggest::initState(QQuickItem *context)
{
    Page::initState(context);
    // The form's state gets its view before the saved texts go in.
    m_state->initState(context);
    if (m_restored) {
        putText(context, kSuggestionInput, m_restored->suggestion);
        putText(context, kContactInput, m_restored->contact);
        if (m_restored->scroll)
            ViewScroll::restore(context, kBody, *m_restored->scroll);
    }
}

QByteArray CommentSuggest::saveState() const
{
    // Reads the texts from the controllers but the scroll offset from the view itself.
    return writeCommentSuggestState({m_state->suggestionController()->text(), m_state->contactController()->text(),
                                     ViewScroll::offsetOf(context(), kBody)});
}

void CommentSuggest::restoreState(const QByteArray &state)
{
    QString why;
    m_restored = readCommentSuggestState(state, &why);
    // An unreadable state leaves m_restored empty, and initState() then skips restoring.
    if (!m_restored)
        Diagnostics::warn(lcState(), u"comment_suggest: the saved state is not readable (%1); the page opens as new"_qs.arg(why));
}

} // namespace plivet
