#include "message/home/MessageRow.h"

#include "message/home/MessageItem.h"
#include "message/home/MessageNotificationItem.h"

#include <QStringList>
#include <QUrl>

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
    return present.join(u'，');
}

} // namespace

MessageRow MessageRow::of(const ListItem *item, const QDateTime &now)
{
    MessageRow row;
    if (const auto *message = dynamic_cast<const MessageItem *>(item)) {
        row.kind = Kind::Message;
        row.title = message->sender;
        row.text = message->content;
        row.time = timeText(message->time, now);
        row.avatar = pictureAddress(message->avatar);
        row.initial = initialOf(message->sender);
        row.avatarColor = discColorOf(message->sender);
        row.badge = badgeText(message->unread);
        row.accessibleName = spoken({message->sender, message->content, row.time,
                                     message->unread > 0 ? u"%1条未读"_qs.arg(message->unread) : QString()});
    } else if (const auto *notice = dynamic_cast<const MessageNotificationItem *>(item)) {
        row.kind = Kind::Notification;
        row.title = notice->title;
        row.text = notice->content;
        row.time = timeText(notice->time, now);
        row.accessibleName = spoken({u"通知"_qs, notice->title, notice->content, row.time});
    } else {
        row.title = u"类型错误"_qs;
        row.accessibleName = row.title;
    }
    return row;
}

QString MessageRow::timeText(qint64 epochMs, const QDateTime &now)
{
    if (epochMs == 0)
        return {};
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(epochMs).toLocalTime();
    const QDate day = local.date();
    const QDate today = now.toLocalTime().date();
    if (day == today)
        return local.toString(u"HH:mm"_qs);
    if (day == today.addDays(-1))
        return u"昨天"_qs;
    if (day.year() == today.year())
        return u"%1月%2日"_qs.arg(day.month()).arg(day.day());
    return u"%1/%2/%3"_qs.arg(day.year()).arg(day.month()).arg(day.day());
}

QString MessageRow::badgeText(qint64 unread)
{
    if (unread <= 0)
        return {};
    return unread > 99 ? u"99+"_qs : QString::number(unread);
}

} // namespace plivet
