#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace plivet::dev {

// The picture encoded as PNG.
[[nodiscard]] inline QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace plivet::dev
