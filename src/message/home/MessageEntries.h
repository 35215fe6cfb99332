#pragma once

#include "message/model/ListItem.h"
#include "common/json/Json.h"

#include <QString>

namespace plivet {

// An entry the message list cannot show: a "type" it does not know, or a known type whose
// members are of the wrong kind. Its row reads "类型错误".
class UnknownListItem : public ListItem
{
public:
    QString type;    // as the server sent it; empty when it was not a text
    QString problem; // why the entry could not be read, for the console
};

// One entry of the message API's "list": a MessageItem for type "message", a
// MessageNotificationItem for "notification", an UnknownListItem for anything else.
[[nodiscard]] ListItemPtr messageEntryOf(const Json &entry);

} // namespace plivet
