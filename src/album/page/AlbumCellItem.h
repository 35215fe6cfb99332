#pragma once

#include <QQuickItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace plivet {

// A grid cell that offers screen readers actions of its own beside the usual press and toggle
// (a picture's "预览"). Qt Quick's Accessible attached type knows only the standard actions, so
// this item brings an accessible element of its own: it announces what the cell's Accessible
// properties say, exactly as for any item, and lists `accessibleActions` after the standard
// ones; invoking one emits `accessibleActionInvoked`.
class AlbumCellItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList accessibleActions MEMBER m_actions NOTIFY accessibleActionsChanged)

public:
    explicit AlbumCellItem(QQuickItem *parent = nullptr);

    [[nodiscard]] const QStringList &accessibleActions() const { return m_actions; }

Q_SIGNALS:
    void accessibleActionsChanged();
    void accessibleActionInvoked(const QString &name);

private:
    QStringList m_actions;
};

} // namespace plivet
