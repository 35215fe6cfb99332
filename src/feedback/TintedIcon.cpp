#include "feedback/TintedIcon.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace plivet {

namespace {

QString localPath(const QUrl &url)
{
    if (url.scheme() == u"qrc"_qs)
        return u':' + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return {};
}

// Reads the asset in the format its name gives. Left to guess, the reader loads every
// image-format plugin of the system to ask each one, which costs more than the whole page.
QImage readAsset(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

TintedIcon::TintedIcon(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TintedIcon::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    const QString path = localPath(source);
    m_mask = path.isEmpty() ? QImage() : readAsset(path);
    if (!m_mask.isNull()) {
        m_mask = m_mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        setImplicitSize(m_mask.width() / 2.0, m_mask.height() / 2.0); // assets are drawn at 2x
    }
    retint();
    Q_EMIT sourceChanged();
}

void TintedIcon::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    retint();
    Q_EMIT colorChanged();
}

void TintedIcon::retint()
{
    m_tinted = m_mask;
    if (!m_tinted.isNull()) {
        QPainter p(&m_tinted);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(m_tinted.rect(), m_color);
    }
    update();
}

void TintedIcon::paint(QPainter *painter)
{
    if (m_tinted.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF fitted = QSizeF(m_tinted.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter->drawImage(target, m_tinted);
}

} // namespace plivet
