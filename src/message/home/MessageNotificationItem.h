#pragma once

#include "ListItem.h"
#include "common/json/Json.h"

#include <QString>

namespace plivet {

// A notice of the app itself (system news, activity): a title and its text.
class MessageNotificationItem : public ListItem
{
public:
    qint64 id = 0;
    qint64 time = 0; // milliseconds since the epoch
    QString title;
    QString content;

    // Reads an entry of type "notification"; a member of the wrong kind throws TypeError, a
    // missing one keeps its default.
    [[nodiscard]] static MessageNotificationItem fromJson(const Json &json);
};

} // namespace plivet
