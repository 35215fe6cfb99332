#pragma once

#include "message/model/ListItem.h"
#include "common/json/Json.h"

#include <QList>

namespace plivet {

// The rows of the message list in the API's own entry form, so that a saved list is read
// back by the very code that reads a fetched one (messageEntryOf).
[[nodiscard]] Json savedRowsOf(const QList<ListItemPtr> &rows);
[[nodiscard]] QList<ListItemPtr> rowsFromSaved(const Json &saved);

} // namespace plivet
