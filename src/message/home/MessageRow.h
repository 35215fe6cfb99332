#pragma once

#include "message/model/ListItem.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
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

    // The time of the day the same day, "昨天" the day before, month and day earlier that year,
    // else the locale's short date; in local time; empty for no time (0). In Chinese: "HH:mm",
    // "昨天", "M月d日", "yyyy/M/d". Without a locale: that of the screens' language.
    [[nodiscard]] static QString timeText(qint64 epochMs, const QDateTime &now);
    [[nodiscard]] static QString timeText(qint64 epochMs, const QDateTime &now, const QLocale &locale);
    [[nodiscard]] static QString badgeText(qint64 unread, const QLocale &locale);
    // What a screen reader says for the unread count: "3条未读".
    [[nodiscard]] static QString unreadText(qint64 unread, const QLocale &locale);
};

} // namespace plivet
