#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace plivet {

// What the feedback form keeps for a page recreated in this process: a CBOR map
// {"suggestion": text, "contact": text, "scroll": number}; each entry may be missing.
struct CommentSuggestSavedState
{
    std::optional<QString> suggestion;
    std::optional<QString> contact;
    std::optional<double> scroll;
};

[[nodiscard]] QByteArray writeCommentSuggestState(const CommentSuggestSavedState &state);
// nullopt, with `why`, for bytes that are not such a map (read with limits: they come back
// from the host).
[[nodiscard]] std::optional<CommentSuggestSavedState> readCommentSuggestState(QByteArrayView bytes, QString *why);

} // namespace plivet
