#pragma once

#include "message/model/ListItem.h"
#include "common/json/Json.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

namespace plivet {

// The rows of the message list in the API's own entry form, so that a saved list is read
// back by the very code that reads a fetched one (messageEntryOf).
[[nodiscard]] Json savedRowsOf(const QList<ListItemPtr> &rows);
[[nodiscard]] QList<ListItemPtr> rowsFromSaved(const Json &saved);

// What the message page keeps for a page recreated in this process: a CBOR map
// {"rows": [entries], "page": integer, "hasMore": boolean, "scroll": number}.
struct SavedMessageList
{
    QList<ListItemPtr> rows;
    qint64 page = 1;
    bool hasMore = true;
    double scroll = 0;
};

// `list` is the state's own map (rows, page, hasMore); the scroll is added to it.
[[nodiscard]] QByteArray writeMessageHomeState(Json list, double scroll);
// nullopt, with `why`, for bytes that are not such a map (read with limits: they come back
// from the host). The page is brought into 1 to 2^20.
[[nodiscard]] std::optional<SavedMessageList> readMessageHomeState(QByteArrayView bytes, QString *why);

} // namespace plivet
