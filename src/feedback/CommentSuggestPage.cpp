/*
 * Takes the form's title and map by value, moves them into members and creates the state.
 */
#include "CommentSuggestPage.h"

#include "CommentSuggestPageState.h"

namespace plivet {

CommentSuggestPage::CommentSuggestPage(QString title, Params params, QObject *parent)
    : QObject(parent)
    , m_title(std::move(title))
    , m_params(std::move(params))
    , m_state(new _CommentSuggestPageState(this))
{
}

} // namespace plivet
