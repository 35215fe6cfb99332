/*
 * Builds a notice from JSON: the shared dated members first, then its title.
 */
#include "message/home/MessageNotificationItem.h"

namespace plivet {

MessageNotificationItem MessageNotificationItem::fromJson(const Json &json)
{
    MessageNotificationItem item;
    item.readDated(json);
    entry::readText(json, "title", item.title);
    return item;
}

} // namespace plivet
