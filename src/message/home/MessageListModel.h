#pragma once

#include "message/model/ListItem.h"
#include "message/home/MessageRow.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace plivet {

// The rows on screen, one per entry of the page, formatted when they are added and again in
// the new language when the screens' language changes. `kind` says
// how to draw a row: "message", "notification", or "unknown" for an entry of any other kind.
class MessageListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the message page's state")

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        TitleRole,       // the sender, or the notice's title
        TextRole,        // the message, or the notice's text
        TimeRole,        // as shown: see MessageRow::timeText
        AvatarRole,      // the sender's picture address, may be empty
        InitialRole,     // the sender's first character, for an avatar without a picture
        AvatarColorRole, // a colour that stays the same for one sender
        BadgeRole,       // the unread count as drawn, empty for none
        AccessibleNameRole,
    };
    Q_ENUM(Role)

    using Clock = std::function<QDateTime()>;

    explicit MessageListModel(QObject *parent = nullptr);

    // Replaces every row (a refresh).
    void setItems(const QList<ListItemPtr> &items);
    // Adds rows after the last one; the rows already there stay as they are (a load-more).
    void appendItems(const QList<ListItemPtr> &items);

    // The clock that dates the rows; read once per setItems / appendItems.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    [[nodiscard]] const MessageRow &row(int index) const { return m_rows.at(size_t(index)); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    [[nodiscard]] std::vector<MessageRow> rowsOf(const QList<ListItemPtr> &items, const QDateTime &now) const;
    void relabel();

    std::vector<MessageRow> m_rows;
    // What each row was made from, and the clock's time then, to format it again.
    QList<ListItemPtr> m_items;
    std::vector<QDateTime> m_datedAt;
    Clock m_clock;
};

} // namespace plivet
