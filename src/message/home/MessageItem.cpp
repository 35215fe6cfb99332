/*
 * Builds a conversation entry from JSON, the shared dated members first and then its own; a failed
 * check throws, so callers never receive a half-filled item.
 */
#include "message/home/MessageItem.h"

#include "common/async/Errors.h"

namespace plivet {

MessageItem MessageItem::fromJson(const Json &json)
{
    MessageItem item;
    item.readDated(json);
    entry::readText(json, "sender", item.sender);
    entry::readText(json, "avatar", item.avatar);
    entry::readInteger(json, "unread", item.unread);
    if (item.unread < 0)
        throw TypeError(u"\"unread\" must not be negative, found %1"_qs.arg(item.unread));
    return item;
}

} // namespace plivet
