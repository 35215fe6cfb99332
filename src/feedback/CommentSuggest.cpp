#include "feedback/CommentSuggest.h"

#include "bridge/ModuleFiles.h"

namespace plivet {

CommentSuggest::CommentSuggest(Params params, QObject *parent)
    : Page(parent)
    , m_home{title(), std::move(params)}
    , m_state(new feedback::CommentSuggestPageState(m_home, this))
{
}

QUrl CommentSuggest::source() const
{
    return moduleFile(u"feedback/CommentSuggestApp.qml");
}

void CommentSuggest::initState(QQuickItem *context)
{
    Page::initState(context);
    m_state->initState(context);
}

} // namespace plivet
