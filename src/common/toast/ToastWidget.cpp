/*
 * Nests three plain items around the child so that two opacities and a vertical shift can be
 * animated independently. Each setter writes to its own layer and signals only a real change. Size
 * travels the other way: followParentSize() copies the parent's size to this item,
 * geometryChange() notices it, and sizeLayers() passes it on to the layers and the child.
 */
#include "common/toast/ToastWidget.h"

#include <QMatrix4x4>

namespace plivet {

// A translation by (0, dy) applied through the item's transform list, so it moves what is
// drawn without touching the layout.
class VerticalShift : public QQuickTransform
{
public:
    explicit VerticalShift(QObject *parent) : QQuickTransform(parent) {}

    [[nodiscard]] double dy() const { return m_dy; }
    void setDy(double dy)
    {
        m_dy = dy;
        // Tells Qt Quick that the matrix is out of date; without it the new offset would not be
        // drawn.
        update();
    }
    void applyTo(QMatrix4x4 *matrix) const override { matrix->translate(0, float(m_dy)); }

private:
    double m_dy = 0.0;
};

namespace {
QQuickItem *makeLayer(QQuickItem *parent)
{
    auto *layer = new QQuickItem(parent);
    layer->setAcceptedMouseButtons(Qt::NoButton);
    return layer;
}
} // namespace

// Each layer is the parent of the next, so the members must stay declared in this order: fade in,
// slide, fade out, shift.
ToastWidget::ToastWidget(QQuickItem *parent)
    : QQuickItem(parent)
    , m_fadeInLayer(makeLayer(this))
    , m_slideLayer(makeLayer(m_fadeInLayer))
    , m_fadeOutLayer(makeLayer(m_slideLayer))
    , m_shift(new VerticalShift(m_slideLayer))
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptTouchEvents(false);
    m_shift->appendToItem(m_slideLayer);
    // A parent given to the constructor is set by the base class, when this class's itemChange()
    // cannot be reached yet, so it is followed explicitly here.
    followParentSize();
}

double ToastWidget::opacityAnim1() const
{
    return m_fadeInLayer->opacity();
}

double ToastWidget::opacityAnim2() const
{
    return m_fadeOutLayer->opacity();
}

double ToastWidget::offsetAnim() const
{
    return m_shift->dy();
}

void ToastWidget::setOpacityAnim1(double value)
{
    if (m_fadeInLayer->opacity() == value)
        return;
    m_fadeInLayer->setOpacity(value);
    emit opacityAnim1Changed();
}

void ToastWidget::setOpacityAnim2(double value)
{
    if (m_fadeOutLayer->opacity() == value)
        return;
    m_fadeOutLayer->setOpacity(value);
    emit opacityAnim2Changed();
}

void ToastWidget::setOffsetAnim(double value)
{
    if (m_shift->dy() == value)
        return;
    m_shift->setDy(value);
    emit offsetAnimChanged();
}

void ToastWidget::setChild(QQuickItem *child)
{
    if (m_child == child)
        return;
    // The previous child is owned by this item and is deleted on replacement, so callers must not
    // keep using it. Passing null just clears the child.
    if (m_child)
        m_child->deleteLater();
    m_child = child;
    if (child) {
        child->setParent(this);
        child->setParentItem(m_fadeOutLayer);
        // A new child has missed earlier resizes, and none may follow, so it gets the current size
        // now.
        sizeLayers();
    }
    emit childChanged();
}

void ToastWidget::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move leaves the layers alone, as their positions are relative to this item.
    if (newGeometry.size() != oldGeometry.size())
        sizeLayers();
}

void ToastWidget::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        followParentSize();
}

void ToastWidget::followParentSize()
{
    // Drops the links to the former parent first, or its resizes would go on changing this item.
    // With no new parent the last size is kept.
    disconnect(m_parentWidth);
    disconnect(m_parentHeight);
    QQuickItem *parent = parentItem();
    if (!parent)
        return;
    m_parentWidth = connect(parent, &QQuickItem::widthChanged, this, [this, parent] { setWidth(parent->width()); });
    m_parentHeight = connect(parent, &QQuickItem::heightChanged, this, [this, parent] { setHeight(parent->height()); });
    setSize(parent->size());
}

void ToastWidget::sizeLayers()
{
    for (QQuickItem *item : {m_fadeInLayer, m_slideLayer, m_fadeOutLayer, m_child.data()}) {
        // The child is null before setChild() and after it has been destroyed elsewhere.
        if (item)
            item->setSize(size());
    }
}

} // namespace plivet
