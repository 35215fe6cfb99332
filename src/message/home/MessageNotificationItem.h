#pragma once

#include "message/model/DatedEntry.h"

namespace plivet {

// A notice of the app itself (system news, activity): a title and its text.
class MessageNotificationItem : public DatedEntry
{
public:
    QString title;

    // Reads an entry of type "notification"; a member of the wrong kind throws TypeError, a
    // missing one keeps its default.
    [[nodiscard]] static MessageNotificationItem fromJson(const Json &json);
};

} // namespace plivet
