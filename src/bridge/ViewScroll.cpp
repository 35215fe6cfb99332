/*
 * Reads and restores the scroll position of a named Flickable inside a view. Offsets are measured
 * from the content's origin. A restore that cannot be met yet stays attached to the Flickable and
 * tries again as its height or content height changes, until the offset fits or the user starts
 * moving it.
 */
#include "bridge/ViewScroll.h"

#include <QQuickItem>

namespace plivet::ViewScroll {

namespace detail {

QQuickItem *flickableBelow(const QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    auto *found = root->findChild<QQuickItem *>(name);
    // Tested by class name because QQuickFlickable is not a public Qt class; derived types such as
    // ListView pass as well.
    return found && found->inherits("QQuickFlickable") ? found : nullptr;
}

// Lives on the Flickable until the offset is reached or the user moves it.
class PendingScroll : public QObject
{
    Q_OBJECT
public:
    // Parented to the Flickable, so it cannot outlive the item it points to.
    PendingScroll(QQuickItem *flickable, qreal offset)
        : QObject(flickable)
        , m_flickable(flickable)
        , m_offset(offset)
    {
        // String-based connections fit here, as the Flickable is known only as a QQuickItem.
        connect(flickable, SIGNAL(heightChanged()), this, SLOT(apply()));
        connect(flickable, SIGNAL(contentHeightChanged()), this, SLOT(apply()));
        connect(flickable, SIGNAL(movementStarted()), this, SLOT(deleteLater()));
    }

public Q_SLOTS:
    void apply()
    {
        const qreal height = m_flickable->height();
        const qreal contentHeight = m_flickable->property("contentHeight").toReal();
        if (height <= 0 || contentHeight <= 0)
            return;
        // For an offset of 900 and a height of 600, a content height of 1000 allows 400 and the
        // object stays; at 1500 it reaches 900 and is done.
        const qreal offset = qMin(m_offset, qMax<qreal>(0, contentHeight - height));
        m_flickable->setProperty("contentY", m_flickable->property("originY").toReal() + offset);
        if (offset >= m_offset)
            deleteLater();
    }

private:
    QQuickItem *m_flickable;
    qreal m_offset;
};

} // namespace detail

using detail::flickableBelow;
using detail::PendingScroll;

qreal offsetOf(const QQuickItem *root, const QString &name)
{
    const QQuickItem *flickable = flickableBelow(root, name);
    if (!flickable)
        return 0;
    // Overshoot above the top would give a negative offset, so it counts as 0.
    return qMax<qreal>(0, flickable->property("contentY").toReal() - flickable->property("originY").toReal());
}

void restore(const QQuickItem *root, const QString &name, qreal offset)
{
    QQuickItem *flickable = flickableBelow(root, name);
    if (!flickable || offset <= 0)
        return;
    auto *pending = new PendingScroll(flickable, offset);
    // Tried at once, since a view that is already laid out may send no further size change.
    pending->apply();
}

} // namespace plivet::ViewScroll

#include "ViewScroll.moc"
