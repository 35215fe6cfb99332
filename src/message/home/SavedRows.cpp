#include "message/home/SavedRows.h"

#include "message/home/MessageEntries.h"
#include "message/home/MessageItem.h"
#include "message/home/MessageNotificationItem.h"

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

} // namespace plivet
