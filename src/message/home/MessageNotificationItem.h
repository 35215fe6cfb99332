#pragma once

#include "ListItem.h"

#include <QDateTime>
#include <QString>

namespace plivet {

// A notice of the app itself (system news, activity): a title and its text.
class MessageNotificationItem : public ListItem
{
public:
    qint64 id = 0;
    QString title;
    QString content;
    QDateTime time;
};

} // namespace plivet
