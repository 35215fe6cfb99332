#include "CommentSuggest.h"

#include "CommentSuggestPage.h"
#include "CommentSuggestPageState.h"

namespace plivet {

CommentSuggest::CommentSuggest(Params params, QObject *parent)
    : Page(parent)
    , m_params(std::move(params))
    , m_home(new CommentSuggestPage(title(), m_params, this))
{
}

void CommentSuggest::initState(QQuickItem *context)
{
    Page::initState(context);
    m_home->state()->initState(context);
}

} // namespace plivet
