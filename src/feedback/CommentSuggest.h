#pragma once

#include "CommentSuggestPage.h"
#include "bridge/Page.h"
#include "common/json/Json.h"

namespace plivet {

// The page of the route "comment_suggest": an application root of its own (title "意见与建议",
// white, a plain theme rather than the module's) whose home is the form page. It holds the
// host's map itself, unchanged and possibly none.
class CommentSuggest : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page registry")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(plivet::CommentSuggestPage *home READ home CONSTANT)

public:
    explicit CommentSuggest(Params params, QObject *parent = nullptr);

    [[nodiscard]] const Params &params() const { return m_params; }
    [[nodiscard]] static QString title() { return u"意见与建议"_qs; }
    [[nodiscard]] CommentSuggestPage *home() const { return m_home; }
    [[nodiscard]] QUrl source() const override { return QUrl(u"qrc:/Plivet/src/feedback/CommentSuggestApp.qml"_qs); }

    void initState(QQuickItem *context) override;

private:
    Params m_params;
    CommentSuggestPage *m_home;
};

} // namespace plivet
