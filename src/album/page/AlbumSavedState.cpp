/*
 * Converts the album's saved state to a CBOR map and back. Reading is strict about the selection
 * array and the directory text, without which the whole state is refused, and lenient about the
 * rest.
 */
#include "album/page/AlbumSavedState.h"

#include "common/json/BoundedCbor.h"
#include "common/json/Json.h"

#include <cmath>

namespace plivet {

QByteArray writeAlbumState(const AlbumSavedState &state)
{
    Json selection = Json::array();
    for (const QString &key : state.selection)
        selection.push_back(toStd(key));
    return writeCbor(Json{{"selection", std::move(selection)}, {"dir", toStd(state.dir)}, {"scroll", state.scroll}});
}

std::optional<AlbumSavedState> readAlbumState(QByteArrayView bytes, QString *why)
{
    const std::optional<Json> saved = readCbor(bytes, why);
    if (!saved)
        return std::nullopt;
    const auto selection = saved->is_object() ? saved->find("selection") : saved->end();
    const auto dir = saved->is_object() ? saved->find("dir") : saved->end();
    // The reader writes its reason through the pointer unchecked, so callers must pass a string.
    if (!saved->is_object() || selection == saved->end() || !selection->is_array() || dir == saved->end()
        || !dir->is_string()) {
        *why = u"not the album's map"_qs;
        return std::nullopt;
    }
    AlbumSavedState state;
    for (const Json &key : *selection) {
        // An array of "a", 5, "b" restores "a" and "b" in that order.
        if (key.is_string())
            state.selection.append(toQString(key.get<std::string>()));
    }
    state.dir = toQString(dir->get<std::string>());
    // A scroll that is missing, not a number or not finite leaves the default 0 instead of failing
    // the read.
    if (const auto scroll = saved->find("scroll"); scroll != saved->end() && scroll->is_number()
                                                   && std::isfinite(scroll->get<double>()))
        state.scroll = scroll->get<double>();
    return state;
}

} // namespace plivet
