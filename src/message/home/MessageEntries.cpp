/*
 * Turns one JSON entry of the message list into a row object, chosen by its "type" text. An entry
 * that cannot be read becomes an `UnknownListItem` carrying the reason, so the list still gets a
 * row for it.
 */
#include "message/home/MessageEntries.h"

#include "message/home/MessageItem.h"
#include "message/home/MessageNotificationItem.h"
#include "common/async/Errors.h"

namespace plivet {

namespace {

std::shared_ptr<UnknownListItem> unknownEntry(QString type, QString problem)
{
    auto item = std::make_shared<UnknownListItem>();
    item->type = std::move(type);
    item->problem = std::move(problem);
    return item;
}

} // namespace

ListItemPtr messageEntryOf(const Json &entry)
{
    if (!entry.is_object())
        return unknownEntry({}, u"the entry is not an object: "_qs + textForm(entry));
    const auto type = entry.find("type");
    if (type == entry.end() || !type->is_string())
        return unknownEntry({}, u"the entry has no \"type\" text"_qs);
    const QString kind = toQString(type->get_ref<const std::string &>());
    // Only a `TypeError` becomes a row; other exceptions from `fromJson` reach the caller.
    try {
        if (kind == u"message")
            return std::make_shared<MessageItem>(MessageItem::fromJson(entry));
        if (kind == u"notification")
            return std::make_shared<MessageNotificationItem>(MessageNotificationItem::fromJson(entry));
    } catch (const TypeError &error) {
        return unknownEntry(kind, error.toString());
    }
    // For example, {"type": "ad"} keeps "ad" as its type, with the problem: unknown type "ad".
    return unknownEntry(kind, u"unknown type \"%1\""_qs.arg(kind));
}

} // namespace plivet
