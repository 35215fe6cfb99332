#pragma once

#include "ListItem.h"

#include <QDateTime>
#include <QString>

namespace plivet {

// One conversation in the message list: who wrote, the start of the last message, when, and
// how many messages are unread.
class MessageItem : public ListItem
{
public:
    qint64 id = 0;
    QString sender;
    QString preview;
    QDateTime time;
    int unreadCount = 0;
};

} // namespace plivet
