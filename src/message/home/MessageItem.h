#pragma once

#include "message/model/DatedEntry.h"

namespace plivet {

// One conversation in the message list: who wrote, the last message, when, and how many
// messages are unread.
class MessageItem : public DatedEntry
{
public:
    QString sender;
    QString avatar; // picture address; empty when the sender has none
    qint64 unread = 0;

    // Reads an entry of type "message"; a member of the wrong kind (or a negative unread
    // count) throws TypeError, a missing one keeps its default.
    [[nodiscard]] static MessageItem fromJson(const Json &json);
};

} // namespace plivet
