#include "message/home/MessageRow.h"

#include "common/i18n/Language.h"
#include "common/i18n/MonthDay.h"
#include "message/home/MessageItem.h"
#include "message/home/MessageNotificationItem.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>

#include <limits>

namespace plivet {

namespace {

// Soft colours for the avatars of senders without a picture.
constexpr QRgb kAvatarColors[] = {0xFF5B8FF9, 0xFF5AD8A6, 0xFFF6BD16, 0xFFE8684A, 0xFF6DC8EC, 0xFF9270CA, 0xFFFF9D4D};

QColor discColorOf(const QString &sender)
{
    return QColor::fromRgba(kAvatarColors[qHash(sender) % std::size(kAvatarColors)]);
}

// The sender's first character, whole even when it lies outside the basic plane.
QString initialOf(const QString &sender)
{
    const QString trimmed = sender.trimmed();
    if (trimmed.isEmpty())
        return {};
    return trimmed.left(trimmed.at(0).isHighSurrogate() ? 2 : 1).toUpper();
}

// Only absolute web addresses are loaded as avatars: anything else (a relative path would
// resolve inside the module's own resources) leaves the initial on its disc.
QString pictureAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    const bool web = url.isValid() && !url.host().isEmpty()
        && (url.scheme() == u"http"_qs || url.scheme() == u"https"_qs);
    return web ? url.toString(QUrl::FullyEncoded) : QString();
}

// Parts joined the way a screen reader pauses between them; empty parts are left out.
QString spoken(const QStringList &parts)
{
    QStringList present;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            present << part;
    }
    //: Between the parts of a message row that a screen reader reads, where it pauses.
    return present.join(QCoreApplication::translate("MessageRow", "，"));
}

} // namespace

MessageRow MessageRow::of(const ListItem *item, const QDateTime &now)
{
    const QLocale locale = Language::instance().formatLocale();
    MessageRow row;
    if (const auto *message = dynamic_cast<const MessageItem *>(item)) {
        row.kind = Kind::Message;
        row.title = message->sender;
        row.text = message->content;
        row.time = timeText(message->time, now, locale);
        row.avatar = pictureAddress(message->avatar);
        row.initial = initialOf(message->sender);
        row.avatarColor = discColorOf(message->sender);
        row.badge = badgeText(message->unread, locale);
        row.accessibleName = spoken({message->sender, message->content, row.time,
                                     message->unread > 0 ? unreadText(message->unread, locale) : QString()});
        if (row.accessibleName.isEmpty())
            //: What a screen reader says for a message row with no sender, text, time or unread count.
            row.accessibleName = QCoreApplication::translate("MessageRow", "消息");
    } else if (const auto *notice = dynamic_cast<const MessageNotificationItem *>(item)) {
        row.kind = Kind::Notification;
        row.title = notice->title;
        row.text = notice->content;
        row.time = timeText(notice->time, now, locale);
        row.accessibleName = spoken({QCoreApplication::translate("MessageRow", "通知"), notice->title, notice->content, row.time});
    } else {
        row.title = QCoreApplication::translate("MessageRow", "类型错误");
        row.accessibleName = row.title;
    }
    return row;
}

QString MessageRow::timeText(qint64 epochMs, const QDateTime &now)
{
    return timeText(epochMs, now, Language::instance().formatLocale());
}

QString MessageRow::timeText(qint64 epochMs, const QDateTime &now, const QLocale &locale)
{
    if (epochMs == 0)
        return {};
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(epochMs).toLocalTime();
    const QDate day = local.date();
    const QDate today = now.toLocalTime().date();
    // Chinese keeps its own fixed forms; the locale's short forms may carry a day-period mark
    // that Qt cannot write for some Chinese locales.
    const bool chinese = locale.language() == QLocale::Chinese;
    if (day == today)
        return chinese ? local.toString(u"HH:mm"_qs) : locale.toString(local.time(), QLocale::ShortFormat);
    if (day == today.addDays(-1))
        return QCoreApplication::translate("MessageRow", "昨天");
    if (day.year() == today.year())
        return monthDay(locale, day);
    return chinese ? u"%1/%2/%3"_qs.arg(day.year()).arg(day.month()).arg(day.day())
                   : locale.toString(day, QLocale::ShortFormat);
}

QString MessageRow::badgeText(qint64 unread, const QLocale &locale)
{
    if (unread <= 0)
        return {};
    return unread > 99 ? locale.toString(99) + u'+' : locale.toString(unread);
}

QString MessageRow::unreadText(qint64 unread, const QLocale &locale)
{
    const int pluralBy = unread > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(unread);
    //: A screen reader's part of a message row; %1 is the count of unread messages.
    return QCoreApplication::translate("MessageRow", "%1条未读", nullptr, pluralBy).arg(locale.toString(unread));
}

} // namespace plivet
