#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace plivet {

class VerticalShift;

// The toast's visual element: three layers over `child`, from the outside in an opacity of
// opacityAnim1, a vertical translation by offsetAnim (positive moves down), an opacity of
// opacityAnim2. The effective opacity is the product of the two. It fills the item it is put
// into and sizes every layer and the child to match; value changes touch only the layers,
// never the child's layout. Nothing in it takes touches.
class ToastWidget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double opacityAnim1 READ opacityAnim1 WRITE setOpacityAnim1 NOTIFY opacityAnim1Changed)
    Q_PROPERTY(double opacityAnim2 READ opacityAnim2 WRITE setOpacityAnim2 NOTIFY opacityAnim2Changed)
    Q_PROPERTY(double offsetAnim READ offsetAnim WRITE setOffsetAnim NOTIFY offsetAnimChanged)
    Q_PROPERTY(QQuickItem *child READ child WRITE setChild NOTIFY childChanged)

public:
    explicit ToastWidget(QQuickItem *parent = nullptr);

    [[nodiscard]] double opacityAnim1() const;
    [[nodiscard]] double opacityAnim2() const;
    [[nodiscard]] double offsetAnim() const;
    [[nodiscard]] QQuickItem *child() const { return m_child; }

    void setOpacityAnim1(double value);
    void setOpacityAnim2(double value);
    void setOffsetAnim(double value);
    // Takes ownership of `child`.
    void setChild(QQuickItem *child);

Q_SIGNALS:
    void opacityAnim1Changed();
    void opacityAnim2Changed();
    void offsetAnimChanged();
    void childChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void followParentSize();
    void sizeLayers();

    QQuickItem *m_fadeInLayer;
    QQuickItem *m_slideLayer;
    QQuickItem *m_fadeOutLayer;
    VerticalShift *m_shift;
    QPointer<QQuickItem> m_child;
    QMetaObject::Connection m_parentWidth;
    QMetaObject::Connection m_parentHeight;
};

} // namespace plivet
