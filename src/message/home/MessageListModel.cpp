#include "MessageListModel.h"

#include "MessageItem.h"
#include "MessageNotificationItem.h"

#include <QColor>

namespace plivet {

namespace {

// Soft colours for the avatars of senders.
constexpr QRgb kAvatarColors[] = {0xFF5B8FF9, 0xFF5AD8A6, 0xFFF6BD16, 0xFFE8684A, 0xFF6DC8EC, 0xFF9270CA, 0xFFFF9D4D};

QColor avatarColor(const QString &sender)
{
    return QColor::fromRgba(kAvatarColors[qHash(sender) % std::size(kAvatarColors)]);
}

struct Row
{
    QString kind = u"unknown"_qs;
    QString title;
    QString text;
    QString time;
    QString initial;
    QColor avatarColor;
    int unread = 0;
};

Row rowOf(const ListItem &item, const QDateTime &now)
{
    Row row;
    if (const auto *message = dynamic_cast<const MessageItem *>(&item)) {
        row.kind = u"message"_qs;
        row.title = message->sender;
        row.text = message->preview;
        row.time = MessageListModel::timeText(message->time, now);
        row.initial = message->sender.trimmed().left(1);
        row.avatarColor = avatarColor(message->sender);
        row.unread = message->unreadCount;
    } else if (const auto *notice = dynamic_cast<const MessageNotificationItem *>(&item)) {
        row.kind = u"notification"_qs;
        row.title = notice->title;
        row.text = notice->content;
        row.time = MessageListModel::timeText(notice->time, now);
    }
    return row;
}

} // namespace

void MessageListModel::setItems(const QList<ListItemPtr> &items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
}

int MessageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ListItemPtr &item = m_items.at(index.row());
    const Row row = item ? rowOf(*item, QDateTime::currentDateTime()) : Row{};
    switch (role) {
    case KindRole:
        return row.kind;
    case TitleRole:
        return row.title;
    case TextRole:
        return row.text;
    case TimeRole:
        return row.time;
    case InitialRole:
        return row.initial;
    case AvatarColorRole:
        return row.avatarColor;
    case UnreadRole:
        return row.unread;
    default:
        return {};
    }
}

QHash<int, QByteArray> MessageListModel::roleNames() const
{
    return {
        {KindRole, "kind"},       {TitleRole, "title"},             {TextRole, "text"},     {TimeRole, "time"},
        {InitialRole, "initial"}, {AvatarColorRole, "avatarColor"}, {UnreadRole, "unread"},
    };
}

QString MessageListModel::timeText(const QDateTime &time, const QDateTime &now)
{
    if (!time.isValid())
        return {};
    const QDateTime local = time.toLocalTime();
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

} // namespace plivet
