#pragma once

#include "bridge/Page.h"
#include "common/json/Json.h"

namespace plivet {

// The page of the route "comment_suggest"; holds the host's map itself (possibly none).
class CommentSuggest : public Page
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page registry")
public:
    explicit CommentSuggest(Params params) : m_params(std::move(params)) {}

    [[nodiscard]] const Params &params() const { return m_params; }
    [[nodiscard]] QUrl source() const override { return QUrl(u"qrc:/Plivet/src/feedback/CommentSuggest.qml"_qs); }

private:
    Params m_params;
};

} // namespace plivet
