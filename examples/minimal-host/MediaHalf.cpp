#include "MediaHalf.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

constexpr char kPluginChannel[] = "vessik_plivet_plugin";
constexpr char kAllPictures[] = "IsVessikAlbumAllImages";

// Writers for the few value kinds the answers need (tags and lengths as in the byte format).
void writeLength(QByteArray &out, quint32 n)
{
    do {
        const char low = char(n & 0x7f);
        n >>= 7;
        out.append(n ? char(low | 0x80) : low);
    } while (n);
}

void writeText(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    out.append(char(0x06));
    writeLength(out, quint32(utf8.size()));
    out.append(utf8);
}

void writeInt64(QByteArray &out, qint64 value)
{
    out.append(char(0x04));
    for (int i = 0; i < 8; ++i)
        out.append(char((quint64(value) >> (8 * i)) & 0xff));
}

// The method name of a call: a text value at the start of the message, or "" if it is not one.
QString methodName(const QByteArray &call)
{
    if (call.isEmpty() || call[0] != 0x06)
        return {};
    quint32 length = 0;
    int pos = 1;
    for (int shift = 0; pos < call.size() && shift < 35; shift += 7) {
        const auto byte = quint8(call[pos++]);
        length |= quint32(byte & 0x7f) << shift;
        if (!(byte & 0x80))
            return qint64(pos) + length <= call.size() ? QString::fromUtf8(call.mid(pos, qsizetype(length))) : QString();
    }
    return {};
}

} // namespace

MediaHalf::MediaHalf(QString picturesDir)
    : m_picturesDir(std::move(picturesDir))
{
}

void MediaHalf::send(const QString &channel, const QByteArray &message, ReplyCallback onReply)
{
    // Answers come on a later turn of the module's thread, never inside send().
    QTimer::singleShot(0, [reply = answer(channel, message), onReply = std::move(onReply)] {
        if (onReply)
            onReply(reply);
    });
}

void MediaHalf::setMessageHandler(const QString &channel, MessageHandler handler)
{
    if (handler)
        m_handlers.insert(channel, std::move(handler));
    else
        m_handlers.remove(channel);
}

QByteArray MediaHalf::answer(const QString &channel, const QByteArray &call) const
{
    if (channel != QLatin1String(kPluginChannel))
        return {}; // no answer: the module reports a missing plugin
    const QString method = methodName(call);
    if (method == QLatin1String("scan_image_picker"))
        return scanReply();
    if (method == QLatin1String("native_camera") || method == QLatin1String("ai_camera"))
        return QByteArray("\x00\x00", 2); // success, null: no photo taken
    return {};
}

// Success, then a map with one list of every picture of the folder (the album's "all"
// directory) and one list named after the folder.
QByteArray MediaHalf::scanReply() const
{
    const QFileInfoList files = QDir(m_picturesDir).entryInfoList({"*.jpg", "*.jpeg", "*.png"}, QDir::Files, QDir::Name);
    QByteArray pictures;
    pictures.append(char(0x0b));
    writeLength(pictures, quint32(files.size()));
    for (const QFileInfo &file : files) {
        pictures.append(char(0x0c));
        writeLength(pictures, 3);
        writeText(pictures, QStringLiteral("path"));
        writeText(pictures, file.absoluteFilePath());
        writeText(pictures, QStringLiteral("size"));
        writeInt64(pictures, file.size());
        writeText(pictures, QStringLiteral("realPath"));
        writeText(pictures, file.absoluteFilePath());
    }
    QByteArray reply;
    reply.append(char(0x00));
    reply.append(char(0x0c));
    const bool withFolder = !files.isEmpty();
    writeLength(reply, withFolder ? 2 : 1);
    writeText(reply, QLatin1String(kAllPictures));
    reply.append(pictures);
    if (withFolder) {
        writeText(reply, QDir(m_picturesDir).dirName());
        reply.append(pictures);
    }
    std::printf("minimal-host: scan answered with %d pictures\n", int(files.size()));
    std::fflush(stdout);
    return reply;
}
