#pragma once

#include "feedback/CommentSuggestPage.h"
#include "feedback/CommentSuggestPageState.h"
#include "bridge/Page.h"
#include "feedback/CommentSuggestSavedState.h"
#include "common/json/Json.h"

namespace plivet {

// The page of the route "comment_suggest": an application root of its own (title "意见与建议",
// white, a plain theme rather than the module's) whose home is the form. It holds the host's
// map once, unchanged and possibly none, inside the form's description, and owns the form's
// state.
class CommentSuggest : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page registry")
    Q_PROPERTY(QString title READ title NOTIFY titleChanged) // in the screens' language
    Q_PROPERTY(plivet::feedback::CommentSuggestPageState *state READ state CONSTANT)

public:
    explicit CommentSuggest(Params params, QObject *parent = nullptr);

    [[nodiscard]] const Params &params() const { return m_home.params; }
    [[nodiscard]] static QString title();
    [[nodiscard]] const CommentSuggestPage &home() const { return m_home; }
    [[nodiscard]] feedback::CommentSuggestPageState *state() const { return m_state; }
    [[nodiscard]] QUrl source() const override;

    void initState(QQuickItem *context) override;
    void dispose() override;
    // The typed texts (and how far the form is scrolled), while the page lives in this process.
    [[nodiscard]] QByteArray saveState() const override;
    void restoreState(const QByteArray &state) override;

Q_SIGNALS:
    void titleChanged();

private:
    CommentSuggestPage m_home;
    feedback::CommentSuggestPageState *m_state;
    std::optional<CommentSuggestSavedState> m_restored; // put into the form once it is there
};

} // namespace plivet
