/*
 * Turns the feedback form's kept texts and scroll offset into CBOR bytes and back. Writing leaves
 * out absent fields, and reading treats a missing or wrongly typed entry as absent, so one bad
 * entry does not cost the others. The whole read fails only when `readCbor` gives nothing or the
 * top level is not a map.
 */
#include "feedback/CommentSuggestSavedState.h"

#include "common/json/BoundedCbor.h"
#include "common/json/Json.h"

#include <cmath>

namespace plivet {

namespace {

std::optional<QString> textAt(const Json &map, const char *key)
{
    const auto text = map.find(key);
    if (text == map.end() || !text->is_string())
        return std::nullopt;
    return toQString(text->get<std::string>());
}

} // namespace

QByteArray writeCommentSuggestState(const CommentSuggestSavedState &state)
{
    // Starting from an object keeps a state with no fields a map; a null value would be refused on
    // reading.
    Json map = Json::object();
    if (state.suggestion)
        map["suggestion"] = toStd(*state.suggestion);
    if (state.contact)
        map["contact"] = toStd(*state.contact);
    if (state.scroll)
        map["scroll"] = *state.scroll;
    return writeCbor(map);
}

std::optional<CommentSuggestSavedState> readCommentSuggestState(QByteArrayView bytes, QString *why)
{
    const std::optional<Json> saved = readCbor(bytes, why);
    if (!saved)
        return std::nullopt;
    if (!saved->is_object()) {
        *why = u"not the form's map"_qs;
        return std::nullopt;
    }
    CommentSuggestSavedState state{textAt(*saved, "suggestion"), textAt(*saved, "contact"), std::nullopt};
    // NaN and infinities are dropped, so `scroll` is either absent or finite.
    if (const auto scroll = saved->find("scroll"); scroll != saved->end() && scroll->is_number()
                                                   && std::isfinite(scroll->get<double>()))
        state.scroll = scroll->get<double>();
    return state;
}

} // namespace plivet
