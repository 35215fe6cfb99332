#pragma once

#include "message/model/ListItem.h"

#include <QColor>
#include <QDateTime>
#include <QString>

namespace plivet {

// What one row of the message list draws, formatted once when the row is made, so that the
// list reads its roles without looking at the entry's kind or the clock again.
struct MessageRow
{
    enum class Kind { Message, Notification, Unknown };

    Kind kind = Kind::Unknown;
    QString title;   // the sender, or the notice's title; "类型错误" for an unknown entry
    QString text;    // the message, or the notice's text
    QString time;    // see timeText
    QString avatar;  // picture address of the sender, may be empty
    QString initial; // the sender's first character, drawn when there is no picture
    QColor avatarColor;
    QString badge;   // the unread count as drawn ("99+" above 99); empty for none
    QString accessibleName;

    // The row of `item` as of `now` (the clock is read once per batch of rows).
    [[nodiscard]] static MessageRow of(const ListItem *item, const QDateTime &now);

    // "HH:mm" the same day, "昨天" the day before, "M月d日" earlier that year, else "yyyy/M/d";
    // in local time; empty for no time (0).
    [[nodiscard]] static QString timeText(qint64 epochMs, const QDateTime &now);
    [[nodiscard]] static QString badgeText(qint64 unread);
};

} // namespace plivet
