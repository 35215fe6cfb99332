#include "MessageNotificationItem.h"

#include "EntryFields.h"

namespace plivet {

MessageNotificationItem MessageNotificationItem::fromJson(const Json &json)
{
    MessageNotificationItem item;
    entry::readInteger(json, "id", item.id);
    entry::readInteger(json, "time", item.time);
    entry::readText(json, "title", item.title);
    entry::readText(json, "content", item.content);
    return item;
}

} // namespace plivet
