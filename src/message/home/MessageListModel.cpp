/*
 * Serves formatted rows to QML from three parallel sequences: the rows, the entries they came from
 * and the time each was dated with. setItems and appendItems format a batch first, then change all
 * three between the begin and end calls, so index i means the same entry in each. A language
 * change runs relabel, which rebuilds the rows from the other two.
 */
#include "message/home/MessageListModel.h"

#include "common/i18n/Language.h"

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
    connect(&Language::instance(), &Language::changed, this, &MessageListModel::relabel);
}

std::vector<MessageRow> MessageListModel::rowsOf(const QList<ListItemPtr> &items, const QDateTime &now) const
{
    std::vector<MessageRow> rows;
    rows.reserve(size_t(items.size()));
    for (const ListItemPtr &item : items)
        rows.push_back(MessageRow::of(item.get(), now));
    return rows;
}

void MessageListModel::setItems(const QList<ListItemPtr> &items)
{
    // One time for the whole batch, so rows formatted across midnight still agree on which day is
    // today.
    const QDateTime now = m_clock();
    std::vector<MessageRow> rows = rowsOf(items, now);
    beginResetModel();
    m_rows = std::move(rows);
    m_items = items;
    m_datedAt.assign(size_t(items.size()), now);
    endResetModel();
}

void MessageListModel::appendItems(const QList<ListItemPtr> &items)
{
    if (items.isEmpty())
        return;
    const QDateTime now = m_clock();
    std::vector<MessageRow> rows = rowsOf(items, now);
    const int first = int(m_rows.size());
    // The last row is inclusive: with 20 rows held and 10 added, this announces 20 to 29. An empty
    // batch would put the last before the first, hence the early return above.
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    m_items += items;
    m_datedAt.insert(m_datedAt.end(), size_t(items.size()), now);
    endInsertRows();
}

void MessageListModel::relabel()
{
    if (m_rows.empty())
        return;
    // Uses the stored time and not the clock, so a language change alters the wording without
    // moving a row from today's form to yesterday's.
    for (size_t i = 0; i < m_rows.size(); ++i)
        m_rows[i] = MessageRow::of(m_items.at(qsizetype(i)).get(), m_datedAt[i]);
    // No roles are named, which tells views that any of them may have changed.
    Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1));
}

int MessageListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MessageListModel::data(const QModelIndex &index, int role) const
{
    // An index of another model, or one outside the current rows, gives an empty value before
    // m_rows is touched.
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
