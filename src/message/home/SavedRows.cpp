/*
 * Converts list entries to JSON objects and back, and stores them with the page, hasMore and
 * scroll as CBOR. Reading checks the map's shape before rowsFromSaved rebuilds any entry. Entries
 * are saved and not their formatted rows, so the text can be made again for the current language
 * and day.
 */
#include "message/home/SavedRows.h"

#include "message/home/MessageEntries.h"
#include "message/home/MessageItem.h"
#include "message/home/MessageNotificationItem.h"
#include "common/json/BoundedCbor.h"

#include <algorithm>
#include <cmath>

namespace plivet {

namespace {

Json datedEntry(const char *type, const DatedEntry &entry)
{
    return Json{{"type", type}, {"id", entry.id}, {"time", entry.time}, {"content", toStd(entry.content)}};
}

} // namespace

Json savedRowsOf(const QList<ListItemPtr> &rows)
{
    Json list = Json::array();
    // An entry of none of these three kinds adds nothing, so the array can be shorter than `rows`;
    // the others keep their order.
    for (const ListItemPtr &row : rows) {
        if (const auto *message = dynamic_cast<const MessageItem *>(row.get())) {
            Json entry = datedEntry("message", *message);
            entry["sender"] = toStd(message->sender);
            entry["avatar"] = toStd(message->avatar);
            entry["unread"] = message->unread;
            list.push_back(std::move(entry));
        } else if (const auto *notice = dynamic_cast<const MessageNotificationItem *>(row.get())) {
            Json entry = datedEntry("notification", *notice);
            entry["title"] = toStd(notice->title);
            list.push_back(std::move(entry));
        } else if (const auto *unknown = dynamic_cast<const UnknownListItem *>(row.get())) {
            list.push_back(Json{{"type", toStd(unknown->type)}}); // read back, it is unknown again
        }
    }
    return list;
}

QList<ListItemPtr> rowsFromSaved(const Json &saved)
{
    QList<ListItemPtr> rows;
    if (!saved.is_array())
        return rows;
    for (const Json &entry : saved)
        rows.append(messageEntryOf(entry));
    return rows;
}

QByteArray writeMessageHomeState(Json list, double scroll)
{
    // `list` is this function's own copy, so the caller's map stays without the scroll; one
    // already in it is replaced.
    list["scroll"] = scroll;
    return writeCbor(list);
}

// `why` must point to a string, since a map of the wrong shape is reported through it without a
// null test.
std::optional<SavedMessageList> readMessageHomeState(QByteArrayView bytes, QString *why)
{
    const std::optional<Json> state = readCbor(bytes, why);
    if (!state)
        return std::nullopt;
    // For a value that is not an object all three become end(), and the condition below rejects it
    // first. Its order matters: each iterator is compared with end() before it is dereferenced.
    const auto rows = state->is_object() ? state->find("rows") : state->end();
    const auto page = state->is_object() ? state->find("page") : state->end();
    const auto hasMore = state->is_object() ? state->find("hasMore") : state->end();
    if (!state->is_object() || rows == state->end() || !rows->is_array() || page == state->end()
        || !page->is_number_integer() || hasMore == state->end() || !hasMore->is_boolean()) {
        *why = u"not the message list's map"_qs;
        return std::nullopt;
    }
    SavedMessageList saved;
    saved.rows = rowsFromSaved(*rows);
    // A page number above the signed range reads as the top of the range, not as a negative one.
    saved.page = page->is_number_unsigned() ? qint64(std::min<std::uint64_t>(page->get<std::uint64_t>(), 1u << 20))
                                            : page->get<qint64>();
    // Brings in what is left: 0 and -5 become 1, and 3000000 becomes 1048576.
    saved.page = std::clamp<qint64>(saved.page, 1, 1 << 20);
    saved.hasMore = hasMore->get<bool>();
    // The scroll is optional: when missing, not a number, infinite or NaN it stays 0, while a bad
    // rows, page or hasMore rejects the whole state.
    if (const auto scroll = state->find("scroll"); scroll != state->end() && scroll->is_number()
                                                   && std::isfinite(scroll->get<double>()))
        saved.scroll = scroll->get<double>();
    return saved;
}

} // namespace plivet
