/*
 * Answers from the cache, or decodes a picture, shrinks it, flattens it and stores it as a JPEG.
 * Calls share nothing but the cache folder, so ThumbnailFeed can run many at once. An unreadable
 * source and a failed write both give an empty string, which the feed skips.
 */
#include "host/media/ThumbnailMaker.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace plivethost {

namespace {

QString cacheName(const QFileInfo &source, int edge)
{
    // The edge is part of the name, so thumbnails of different sizes can lie side by side in one
    // folder.
    const QString identity = u"%1|%2|%3|%4"_qs.arg(source.absoluteFilePath())
                                 .arg(source.size())
                                 .arg(source.lastModified().toMSecsSinceEpoch())
                                 .arg(edge);
    return QString::fromLatin1(QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex()) + u".jpg"_qs;
}

QImage readDownscaled(const QString &source, int edge)
{
    QImageReader reader(source);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // The shorter side shrinks to `edge`: 4000x3000 with an edge of 240 becomes 320x240. Smaller
    // pictures are not enlarged, and a quarter turn by the orientation tag leaves the shorter side
    // the same.
    if (full.isValid() && qMin(full.width(), full.height()) > edge)
        reader.setScaledSize(full.scaled(edge, edge, Qt::KeepAspectRatioByExpanding));
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (qMin(image.width(), image.height()) > edge) // the format could not scale while reading
        image = image.scaled(edge, edge, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    if (image.hasAlphaChannel()) {
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
        painter.end();
        image = opaque;
    }
    return image;
}

} // namespace

QString makeThumbnail(const QString &source, const QString &cacheDir, int edge)
{
    const QFileInfo info(source);
    if (!info.isFile())
        return {};
    const QString target = QDir(cacheDir).filePath(cacheName(info, edge));
    // The size of a missing file is 0, so this one test covers both a missing and an empty
    // thumbnail.
    if (QFileInfo(target).size() > 0)
        return target;

    const QImage image = readDownscaled(source, edge);
    if (image.isNull())
        return {};
    QSaveFile file(target); // written aside and renamed: a reader never sees half a file
    if (!file.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(85);
    // If the write fails, commit is not reached and QSaveFile discards its temporary file, leaving
    // no broken thumbnail to be found later.
    if (!writer.write(image) || !file.commit())
        return {};
    return target;
}

} // namespace plivethost
