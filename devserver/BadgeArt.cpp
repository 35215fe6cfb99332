/*
 * Draws a medal from a tag id, so the same id and size give the same design without stored images.
 * The coloured medal is always painted first; the gray form is made from that finished picture by
 * a pass over its pixels, which keeps both forms identical in shape. Lengths are fractions of the
 * size, so the drawing scales.
 */
#include "devserver/BadgeArt.h"

#include "devserver/PngBytes.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace plivet::dev {

namespace {

// Ten points, 36 degrees apart, alternate between the outer and inner radius. The start at -90
// degrees puts the first tip at the top, because y grows downwards.
QPolygonF star(QPointF centre, qreal outer, qreal inner)
{
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return points;
}

QImage drawMedal(int tagId, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the area around the medal has to be cleared.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // Tag 8 gives 376 % 360, hue 16.
    const QColor hue = QColor::fromHsv((tagId * 47) % 360, 190, 235);

    // Two ribbon tails behind the medal.
    painter.setPen(Qt::NoPen);
    painter.setBrush(hue.darker(140));
    painter.drawPolygon(QPolygonF{{s * 0.30, s * 0.05}, {s * 0.46, s * 0.05}, {s * 0.56, s * 0.45}, {s * 0.40, s * 0.45}});
    painter.setBrush(hue.darker(115));
    painter.drawPolygon(QPolygonF{{s * 0.54, s * 0.05}, {s * 0.70, s * 0.05}, {s * 0.60, s * 0.45}, {s * 0.44, s * 0.45}});

    const QPointF centre(s * 0.5, s * 0.62);
    const qreal radius = s * 0.33;
    // The gradient's centre lies up and left of the medal's, which puts the highlight there.
    QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.4);
    face.setColorAt(0, hue.lighter(150));
    face.setColorAt(1, hue.darker(120));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(255, 255, 255, 220), s * 0.03));
    painter.drawEllipse(centre, radius, radius);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 225));
    painter.drawPolygon(star(centre, radius * 0.55, radius * 0.23));

    // Notches on the rim tell tags of one colour apart.
    painter.setBrush(QColor(255, 255, 255, 200));
    // Tag 7 gets 3 + 2 = 5 notches, spread evenly round the rim.
    const int notches = 3 + tagId % 5;
    for (int i = 0; i < notches; ++i) {
        const qreal angle = 2 * M_PI * i / notches;
        painter.drawEllipse(centre + QPointF(radius * 0.82 * std::cos(angle), radius * 0.82 * std::sin(angle)),
                            s * 0.018, s * 0.018);
    }
    painter.end();
    return image;
}

QImage drained(QImage image)
{
    // Without premultiplied alpha, gray and opacity can be set independently below, and each pixel
    // is one QRgb.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Squeezes brightness into 150 to 230: a gray of 128 becomes 150 + 40 = 190. Opacity
            // drops to three quarters, so 255 becomes 191 and clear pixels stay clear.
            const int gray = 150 + qGray(line[x]) * 80 / 255;
            line[x] = qRgba(gray, gray, gray, qAlpha(line[x]) * 3 / 4);
        }
    }
    return image;
}

} // namespace

QByteArray badgePng(int tagId, bool light, int size)
{
    QImage image = drawMedal(tagId, size);
    if (!light)
        image = drained(std::move(image));
    return pngBytes(image);
}

} // namespace plivet::dev
