#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QQmlListProperty>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace plivet {

class VectorIcon;

// One outline of a VectorIcon: SVG path data (M, L, H, V, C, A and Z, absolute or relative),
// filled and/or stroked. A transparent colour or a zero stroke width leaves that part out.
class IconPath : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString d READ d WRITE setD NOTIFY changed)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY changed)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY changed)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY changed)
    Q_PROPERTY(int capStyle READ capStyle WRITE setCapStyle NOTIFY changed)
    Q_PROPERTY(int joinStyle READ joinStyle WRITE setJoinStyle NOTIFY changed)
    Q_PROPERTY(int fillRule READ fillRule WRITE setFillRule NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] QString d() const { return m_d; }
    void setD(const QString &d);
    [[nodiscard]] QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);
    [[nodiscard]] QColor strokeColor() const { return m_stroke; }
    void setStrokeColor(const QColor &color);
    [[nodiscard]] qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal width);
    [[nodiscard]] int capStyle() const { return m_cap; }
    void setCapStyle(int style);
    [[nodiscard]] int joinStyle() const { return m_join; }
    void setJoinStyle(int style);
    [[nodiscard]] int fillRule() const { return m_fillRule; }
    void setFillRule(int rule);

    void paint(QPainter *painter) const;

    // The path of SVG path data; what cannot be read ends the path there. Readings are kept,
    // since many cells draw the same outlines.
    static QPainterPath parse(const QString &data);

Q_SIGNALS:
    void changed();

private:
    QString m_d;
    QPainterPath m_path;
    QColor m_fill = Qt::transparent;
    QColor m_stroke = Qt::transparent;
    qreal m_strokeWidth = 1;
    int m_cap = Qt::SquareCap;
    int m_join = Qt::BevelJoin;
    int m_fillRule = Qt::OddEvenFill;
};

// A small vector drawing made of IconPaths, painted with QPainter: icons, marks and spinners
// without the cost of a path-rendering module. The paths are drawn on a `viewSize` square
// grid scaled to the item (or in item units when viewSize is 0).
class VectorIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal viewSize READ viewSize WRITE setViewSize NOTIFY viewSizeChanged)
    Q_PROPERTY(QQmlListProperty<plivet::IconPath> paths READ paths CONSTANT)
    Q_CLASSINFO("DefaultProperty", "paths")

public:
    explicit VectorIcon(QQuickItem *parent = nullptr);

    [[nodiscard]] qreal viewSize() const { return m_viewSize; }
    void setViewSize(qreal size);
    QQmlListProperty<IconPath> paths();

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void viewSizeChanged();

private:
    static void appendPath(QQmlListProperty<IconPath> *list, IconPath *path);
    static qsizetype pathCount(QQmlListProperty<IconPath> *list);
    static IconPath *pathAt(QQmlListProperty<IconPath> *list, qsizetype index);
    static void clearPaths(QQmlListProperty<IconPath> *list);

    qreal m_viewSize = 0;
    QList<IconPath *> m_paths;
};

} // namespace plivet
