/*
 * Turns SVG path data into painter paths and draws them, filled or stroked, on a grid scaled to
 * the item. Setting an outline's data looks the text up in a store shared by all outlines, and a
 * text not found there is read afresh. A change to an outline emits one signal, which schedules a
 * repaint of the icon that lists it. Painting scales the painter once and then draws the outlines
 * in list order, later ones on top.
 */
#include "common/ui/VectorIcon.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace plivet {

namespace {

// Reads SVG path data: numbers separated by blanks or commas, commands as single letters.
class PathReader
{
public:
    explicit PathReader(const QString &data) : m_data(data) {}

    // The last command repeats while coordinates follow, so "L1 1 2 2" draws two lines. An unknown
    // command, or one short of numbers, ends the reading, and what was drawn before it is kept.
    QPainterPath read()
    {
        QChar command;
        while (skipSeparators(), m_at < m_data.size()) {
            if (m_data[m_at].isLetter())
                command = m_data[m_at++];
            else if (command.isNull())
                break; // numbers before any command
            if (!step(command))
                break;
            // After a move, further coordinate pairs are lines.
            if (command == u'M')
                command = u'L';
            else if (command == u'm')
                command = u'l';
        }
        return m_path;
    }

private:
    // Reads all numbers of a command before touching the path, so a cut-off "L 10" leaves no
    // half-made segment.
    bool step(QChar command)
    {
        const bool relative = command.isLower();
        // An empty path has its current position at (0, 0), so a leading m acts like M. For
        // absolute commands the origin is zero and adding it changes nothing.
        const QPointF origin = relative ? m_path.currentPosition() : QPointF();
        switch (command.toUpper().unicode()) {
        case 'M': {
            QPointF to;
            if (!point(to))
                return false;
            m_path.moveTo(origin + to);
            return true;
        }
        case 'L': {
            QPointF to;
            if (!point(to))
                return false;
            m_path.lineTo(origin + to);
            return true;
        }
        case 'H': {
            double x;
            if (!number(x))
                return false;
            // The unchanged y comes from the current position, because origin is (0, 0) for an
            // absolute H.
            m_path.lineTo(origin.x() + x, m_path.currentPosition().y());
            return true;
        }
        case 'V': {
            double y;
            if (!number(y))
                return false;
            m_path.lineTo(m_path.currentPosition().x(), origin.y() + y);
            return true;
        }
        case 'C': {
            QPointF c1, c2, to;
            if (!point(c1) || !point(c2) || !point(to))
                return false;
            // Both control points of a relative c count from the segment's start, not from each
            // other.
            m_path.cubicTo(origin + c1, origin + c2, origin + to);
            return true;
        }
        case 'A': {
            double rx, ry, rotation, large, sweep;
            QPointF to;
            if (!number(rx) || !number(ry) || !number(rotation) || !number(large) || !number(sweep) || !point(to))
                return false;
            arc(std::abs(rx), std::abs(ry), large != 0, sweep != 0, origin + to);
            return true;
        }
        case 'Z':
            m_path.closeSubpath();
            return true;
        default:
            return false;
        }
    }

    // The endpoint arc of SVG turned into a centre and angles (the x-axis rotation is not
    // supported: every outline here has none).
    void arc(double rx, double ry, bool large, bool sweep, QPointF to)
    {
        const QPointF from = m_path.currentPosition();
        // A straight line replaces the arc here, since a zero radius or equal ends would make the
        // divisions below divide by zero.
        if (rx == 0 || ry == 0 || from == to) {
            m_path.lineTo(to);
            return;
        }
        const double x1 = (from.x() - to.x()) / 2;
        const double y1 = (from.y() - to.y()) / 2;
        const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        // Radii too short to span both ends grow until they just do: from (0, 0) to (10, 0) with
        // radius 1, lambda is 25 and the radius becomes 5.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Two centres fit the ends, and the flags pick one through the sign. Rounding can push num
        // just below zero after the radii grew, hence the max. From (0, 0) to (10, 10) with radius
        // 10, large 0 and sweep 1, coef is 1 and the centre (0, 10).
        const double coef = (large != sweep ? 1 : -1) * std::sqrt(std::max(0.0, num / den));
        const double cx1 = coef * rx * y1 / ry;
        const double cy1 = -coef * ry * x1 / rx;
        const double cx = cx1 + (from.x() + to.x()) / 2;
        const double cy = cy1 + (from.y() + to.y()) / 2;
        const double ux = (x1 - cx1) / rx, uy = (y1 - cy1) / ry;
        const double vx = (-x1 - cx1) / rx, vy = (-y1 - cy1) / ry;
        const double start = std::atan2(uy, ux);
        // The signed angle between the two radius vectors lies within half a turn; the flags may
        // need the other way round, so a full turn is added or taken off. In the example above
        // start is -90 degrees and delta 90, which Qt gets as 90 and -90.
        double delta = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        if (!sweep && delta > 0)
            delta -= 2 * M_PI;
        else if (sweep && delta < 0)
            delta += 2 * M_PI;
        // Qt counts angles the other way round (y up).
        m_path.arcTo(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), -start * 180 / M_PI, -delta * 180 / M_PI);
    }

    void skipSeparators()
    {
        while (m_at < m_data.size() && (m_data[m_at].isSpace() || m_data[m_at] == u','))
            ++m_at;
    }

    bool number(double &out)
    {
        skipSeparators();
        const qsizetype begin = m_at;
        if (m_at < m_data.size() && (m_data[m_at] == u'-' || m_data[m_at] == u'+'))
            ++m_at;
        bool dot = false;
        // A second dot ends the number, so "1.5.3" gives 1.5 and then .3. A sign ends it too:
        // "10-5" gives 10 and -5.
        while (m_at < m_data.size() && (m_data[m_at].isDigit() || (!dot && m_data[m_at] == u'.'))) {
            dot = dot || m_data[m_at] == u'.';
            ++m_at;
        }
        if (m_at < m_data.size() && (m_data[m_at] == u'e' || m_data[m_at] == u'E')) {
            ++m_at;
            if (m_at < m_data.size() && (m_data[m_at] == u'-' || m_data[m_at] == u'+'))
                ++m_at;
            while (m_at < m_data.size() && m_data[m_at].isDigit())
                ++m_at;
        }
        bool ok = false;
        // An empty run, as when a letter stands where a number is due, fails to convert; that is
        // how missing coordinates are noticed.
        out = QStringView(m_data).mid(begin, m_at - begin).toDouble(&ok);
        return ok;
    }

    bool point(QPointF &out)
    {
        double x, y;
        if (!number(x) || !number(y))
            return false;
        out = QPointF(x, y);
        return true;
    }

    // Held by reference, so the string must outlive the reader; parse() uses the reader within a
    // single expression.
    const QString &m_data;
    qsizetype m_at = 0;
    QPainterPath m_path;
};

} // namespace

QPainterPath IconPath::parse(const QString &data)
{
    static QHash<QString, QPainterPath> read;
    const auto it = read.constFind(data);
    if (it != read.constEnd())
        return *it;
    // The check comes before the insertion, so the store holds at most 257 readings.
    if (read.size() > 256) // outlines that follow a value (a spinner's size): keep it bounded
        read.clear();
    return *read.insert(data, PathReader(data).read());
}

void IconPath::setD(const QString &d)
{
    if (m_d == d)
        return;
    m_d = d;
    // The path is replaced before the signal goes out, so a listener finds text and path in step.
    m_path = parse(d);
    Q_EMIT changed();
}

void IconPath::setFillColor(const QColor &color)
{
    if (m_fill != color)
        m_fill = color, Q_EMIT changed();
}

void IconPath::setStrokeColor(const QColor &color)
{
    if (m_stroke != color)
        m_stroke = color, Q_EMIT changed();
}

void IconPath::setStrokeWidth(qreal width)
{
    if (m_strokeWidth != width)
        m_strokeWidth = width, Q_EMIT changed();
}

void IconPath::setCapStyle(int style)
{
    if (m_cap != style)
        m_cap = style, Q_EMIT changed();
}

void IconPath::setJoinStyle(int style)
{
    if (m_join != style)
        m_join = style, Q_EMIT changed();
}

void IconPath::setFillRule(int rule)
{
    if (m_fillRule != rule)
        m_fillRule = rule, Q_EMIT changed();
}

void IconPath::paint(QPainter *painter) const
{
    const bool stroked = m_stroke.alpha() > 0 && m_strokeWidth > 0;
    if (m_path.isEmpty() || (m_fill.alpha() == 0 && !stroked))
        return;
    // The fill rule goes on a copy, leaving m_path as it was read.
    QPainterPath path = m_path;
    path.setFillRule(Qt::FillRule(m_fillRule));
    // Brush and pen are both set every time, because the painter still carries those of the
    // outline drawn before.
    painter->setBrush(m_fill.alpha() > 0 ? QBrush(m_fill) : QBrush());
    painter->setPen(stroked ? QPen(m_stroke, m_strokeWidth, Qt::SolidLine, Qt::PenCapStyle(m_cap),
                                   Qt::PenJoinStyle(m_join))
                            : QPen(Qt::NoPen));
    painter->drawPath(path);
}

VectorIcon::VectorIcon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void VectorIcon::setViewSize(qreal size)
{
    if (m_viewSize == size)
        return;
    m_viewSize = size;
    update();
    Q_EMIT viewSizeChanged();
}

QQmlListProperty<IconPath> VectorIcon::paths()
{
    return {this, &m_paths, &VectorIcon::appendPath, &VectorIcon::pathCount, &VectorIcon::pathAt,
            &VectorIcon::clearPaths};
}

// The list callbacks are static and find their icon through list->object, which paths() sets to
// this.
void VectorIcon::appendPath(QQmlListProperty<IconPath> *list, IconPath *path)
{
    auto *icon = static_cast<VectorIcon *>(list->object);
    if (!path)
        return;
    icon->m_paths.append(path);
    // The icon is the connection's context, so the connection ends with the icon, and clearPaths()
    // can cut it by naming the icon as receiver.
    connect(path, &IconPath::changed, icon, [icon] { icon->update(); });
    icon->update();
}

qsizetype VectorIcon::pathCount(QQmlListProperty<IconPath> *list)
{
    return static_cast<VectorIcon *>(list->object)->m_paths.size();
}

IconPath *VectorIcon::pathAt(QQmlListProperty<IconPath> *list, qsizetype index)
{
    // An index out of range gives a null pointer.
    return static_cast<VectorIcon *>(list->object)->m_paths.value(index);
}

void VectorIcon::clearPaths(QQmlListProperty<IconPath> *list)
{
    auto *icon = static_cast<VectorIcon *>(list->object);
    for (IconPath *path : std::as_const(icon->m_paths))
        disconnect(path, nullptr, icon, nullptr);
    icon->m_paths.clear();
    icon->update();
}

void VectorIcon::paint(QPainter *painter)
{
    // Stroke widths scale along with the outlines: a viewSize of 24 on a 48 by 48 item doubles a
    // width of 1.5 to 3. An item that is not square stretches the drawing.
    if (m_viewSize > 0)
        painter->scale(width() / m_viewSize, height() / m_viewSize);
    for (const IconPath *path : std::as_const(m_paths))
        path->paint(painter);
}

} // namespace plivet
