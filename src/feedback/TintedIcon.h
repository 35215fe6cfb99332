#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace plivet {

// An image asset drawn in one colour: every pixel takes `color`, keeping the asset's alpha.
// Used for icons shipped as masks (the back chevron). Sources are qrc: or file: URLs.
class TintedIcon : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY sourceChanged)

public:
    explicit TintedIcon(QQuickItem *parent = nullptr);

    [[nodiscard]] QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // Whether the asset was read.
    [[nodiscard]] bool ready() const { return !m_mask.isNull(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();

private:
    void retint();

    QUrl m_source;
    QColor m_color = Qt::black;
    QImage m_mask;
    QImage m_tinted;
};

} // namespace plivet
