/*
 * Paints a simple portrait from an id and a size, with no stored image files, and returns it
 * encoded.
 */
#include "devserver/AvatarArt.h"

#include "devserver/PngBytes.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

namespace plivet::dev {

QByteArray avatarPng(int avatarId, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    const qreal s = size;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Steps of 83 degrees set neighbouring ids well apart: id 1 gives hue 103, id 2 gives 186.
    const QColor hue = QColor::fromHsv((avatarId * 83 + 20) % 360, 120, 225);
    QLinearGradient background(0, 0, 0, s);
    background.setColorAt(0, hue.lighter(115));
    background.setColorAt(1, hue.darker(110));
    painter.fillRect(image.rect(), background);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(QPointF(s * 0.5, s * 0.40), s * 0.19, s * 0.19);
    // Centred near the bottom edge, so the image cuts the ellipse off and leaves shoulders.
    painter.drawEllipse(QPointF(s * 0.5, s * 0.98), s * 0.36, s * 0.30);
    painter.end();
    return pngBytes(image);
}

} // namespace plivet::dev
