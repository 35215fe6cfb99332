#pragma once

#include "ListItem.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace plivet {

// The rows on screen: a snapshot of the page's entries taken at each rebuild. Every entry
// gives one row; `kind` says how to draw it ("message", "notification", or "unknown" for an
// entry of any other kind).
class MessageListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the message page's state")

public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        TitleRole,       // the sender, or the notice's title
        TextRole,        // the message preview, or the notice's text
        TimeRole,        // as shown: see timeText
        InitialRole,     // the sender's first character, for the avatar
        AvatarColorRole, // a colour that stays the same for one sender
        UnreadRole,
    };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    // Replaces every row by the entries' rows.
    void setItems(const QList<ListItemPtr> &items);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // "HH:mm" the same day, "昨天" the day before, "M月d日" earlier that year, else "yyyy/M/d";
    // empty for no time.
    [[nodiscard]] static QString timeText(const QDateTime &time, const QDateTime &now);

private:
    QList<ListItemPtr> m_items;
};

} // namespace plivet
