#include "message/home/MessageListModel.h"

namespace plivet {

namespace {

QString kindName(MessageRow::Kind kind)
{
    switch (kind) {
    case MessageRow::Kind::Message: return u"message"_qs;
    case MessageRow::Kind::Notification: return u"notification"_qs;
    case MessageRow::Kind::Unknown: break;
    }
    return u"unknown"_qs;
}

} // namespace

MessageListModel::MessageListModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_clock([] { return QDateTime::currentDateTime(); })
{
}

std::vector<MessageRow> MessageListModel::rowsOf(const QList<ListItemPtr> &items) const
{
    const QDateTime now = m_clock();
    std::vector<MessageRow> rows;
    rows.reserve(size_t(items.size()));
    for (const ListItemPtr &item : items)
        rows.push_back(MessageRow::of(item.get(), now));
    return rows;
}

void MessageListModel::setItems(const QList<ListItemPtr> &items)
{
    std::vector<MessageRow> rows = rowsOf(items);
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void MessageListModel::appendItems(const QList<ListItemPtr> &items)
{
    if (items.isEmpty())
        return;
    std::vector<MessageRow> rows = rowsOf(items);
    const int first = int(m_rows.size());
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    endInsertRows();
}

int MessageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MessageRow &row = m_rows[size_t(index.row())];
    switch (role) {
    case KindRole: return kindName(row.kind);
    case TitleRole: return row.title;
    case TextRole: return row.text;
    case TimeRole: return row.time;
    case AvatarRole: return row.avatar;
    case InitialRole: return row.initial;
    case AvatarColorRole: return row.avatarColor;
    case BadgeRole: return row.badge;
    case AccessibleNameRole: return row.accessibleName;
    default: return {};
    }
}

QHash<int, QByteArray> MessageListModel::roleNames() const
{
    return {
        {KindRole, "kind"},       {TitleRole, "title"},   {TextRole, "text"},
        {TimeRole, "time"},       {AvatarRole, "avatar"}, {InitialRole, "initial"},
        {AvatarColorRole, "avatarColor"}, {BadgeRole, "badge"}, {AccessibleNameRole, "accessibleName"},
    };
}

} // namespace plivet
