// Writes a small library of sample pictures (real JPEG and PNG files in three folders) for
// the album demo: plivet-demo-pictures DIR
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <cstdio>

namespace {

// Paints a sky, a sun and three rows of hills from random numbers seeded by `index`, so each index
// has its own repeatable picture. Another random call in the middle would change everything drawn
// after it.
QImage scene(int index, QSize size)
{
    QRandomGenerator rng(quint32(index * 7919 + 17));
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor sky = QColor::fromHsv(int(rng.bounded(360)), 90 + int(rng.bounded(80)), 200 + int(rng.bounded(55)));
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, sky.lighter(130));
    gradient.setColorAt(1, sky.darker(140));
    p.fillRect(image.rect(), gradient);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200, 220));
    const int sun = size.width() / 6;
    p.drawEllipse(QPoint(int(rng.bounded(size.width())), size.height() / 4), sun, sun);
    // Back to front: each row starts an eighth of the height lower and is darker, covering part of
    // the one before.
    for (int layer = 0; layer < 3; ++layer) {
        QPolygon hills;
        hills << QPoint(0, size.height());
        // Needs a width of at least 8, or the step is 0 and the loop does not end. A width of 960
        // gives nine points, 120 apart, the last on the right edge.
        for (int x = 0; x <= size.width(); x += size.width() / 8)
            hills << QPoint(x, size.height() / 2 + layer * size.height() / 8 + int(rng.bounded(size.height() / 6)));
        hills << QPoint(size.width(), size.height());
        // The remainder keeps the hue in range: a sky hue of 300 gives 460 for the last row, which
        // becomes 100.
        p.setBrush(QColor::fromHsv((sky.hue() + 120 + layer * 20) % 360, 120, 150 - layer * 35));
        p.drawPolygon(hills);
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the application object is made, since that loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // it draws into files only
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: plivet-demo-pictures DIR\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    struct Folder { const char *name; int count; const char *format; QSize size; };
    const Folder folders[] = {{"Camera", 10, "jpg", {960, 1280}}, {"Screenshots", 8, "png", {720, 1280}}, {"旅行", 6, "jpg", {1280, 960}}};
    int index = 0;
    for (const Folder &folder : folders) {
        const QString dir = root.filePath(QString::fromUtf8(folder.name));
        QDir().mkpath(dir);
        // `i` restarts in each folder for the file names, while `index` runs on from 0 to 23 and
        // sets both the scene and the age.
        for (int i = 0; i < folder.count; ++i, ++index) {
            const QString prefix = QString::fromUtf8(folder.name) == u"Camera"_qs ? u"camera"_qs : u"picture"_qs;
            const QString file = QDir(dir).filePath(u"%1-%2.%3"_qs.arg(prefix).arg(i, 2, 10, QChar(u'0')).arg(QString::fromLatin1(folder.format)));
            // With no format given, Qt picks it from the file's suffix.
            scene(index, folder.size).save(file, nullptr, 85);
            QFile f(file); // stagger the times so "newest first" has an order to show
            f.open(QIODevice::ReadWrite);
            // Set after saving, which would itself renew the time. Each picture is a minute older
            // than the one before, so the Camera folder comes first in a scan.
            f.setFileTime(QDateTime::currentDateTime().addSecs(-60 * index), QFileDevice::FileModificationTime);
            std::printf("%s\n", qPrintable(file));
        }
    }
    return 0;
}
