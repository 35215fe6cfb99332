/*
 * Runs the host on the album route with real picture files and a script of waits, taps and
 * screenshots, then checks the lines it printed and the pixels it drew. Pictures makes the files
 * and keeps their paths newest first, which is the order the grid must show them in. The taps and
 * the pixel checks share cellCentre, so a change to the grid's layout has to be repeated there.
 * Two camera cells lead the grid, so picture i sits in cell i + 2.
 */
#include "tests/host/HostRun.h"

#include "common/json/Json.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Real pictures in two folders; picture 0 is the newest.
struct Pictures
{
    // Removes the files when the struct goes, so a Pictures object has to outlive the run that
    // scans it.
    QTemporaryDir dir;
    QStringList newestFirst;

    explicit Pictures(int count)
    {
        // Taken once, so the times are exactly a minute apart: picture 3 is 180 seconds older than
        // picture 0, whatever the loop takes.
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < count; ++i) {
            const QString folder = dir.filePath(i % 2 ? u"Screenshots"_qs : u"Camera"_qs);
            QDir().mkpath(folder);
            const QString file = folder + u"/pic%1.jpg"_qs.arg(i, 2, 10, QChar(u'0'));
            QImage image(300, 400, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 37 % 360, 200, 150));
            QVERIFY(image.save(file, "JPEG"));
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Set after the image is saved, since writing the file would stamp it with the present
            // time.
            QVERIFY(f.setFileTime(now.addSecs(-60 * i), QFileDevice::FileModificationTime));
            newestFirst << file;
        }
    }
};

// Cell centres in a 360 × 640 window: the bar is 52 high, cells are (360 + 5) / 3 apart.
QPoint cellCentre(int cell)
{
    // The last column has no gap after it, hence the 5 added to the width. Cell 2 is centred at 2
    // × 121.67 + 58.33 = 301 across and 52 + 58.33 = 110 down, both cut to whole pixels.
    const double pitch = 365.0 / 3;
    return QPoint(int((cell % 3) * pitch + (pitch - 5) / 2), int(52 + (cell / 3) * pitch + (pitch - 5) / 2));
}

QString tap(int cell)
{
    const QPoint p = cellCentre(cell);
    return u"tap %1 %2\n"_qs.arg(p.x()).arg(p.y());
}

// Mean lightness of a 61 × 61 square around the cell's centre, read at every third pixel: 21 × 21
// = 441 samples. Reaching 30 pixels each way, it stays inside a tile that reaches 58.
double brightness(const QImage &shot, int cell)
{
    const QPoint c = cellCentre(cell);
    double sum = 0;
    int n = 0;
    for (int y = c.y() - 30; y <= c.y() + 30; y += 3) {
        for (int x = c.x() - 30; x <= c.x() + 30; x += 3, ++n)
            sum += QColor(shot.pixel(x, y)).lightnessF();
    }
    return sum / n;
}

QStringList shownPictures(const HostRun &run)
{
    QStringList sources;
    for (const QString &line : run.linesStartingWith(u"dump: "_qs)) {
        const auto item = plivet::parseJson(line.mid(6).toStdString());
        // A tile without a source still adds an empty string, so the list's size counts tiles and
        // a caller can tell that one has no picture yet.
        if (item && item->value("name", "") == "picture")
            sources << QUrl(QString::fromStdString(item->at("source").get<std::string>())).toLocalFile();
    }
    return sources;
}

} // namespace

class TestAlbumHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesTwoOfThreeAndReturnsTheFirst()
    {
        Pictures pictures(8);
        QTemporaryDir shots;
        const QString grid = shots.filePath(u"grid.png"_qs);
        const QString selection = shots.filePath(u"selection.png"_qs);
        // The third tap goes over the limit of 2. Waiting for its toast and for two check marks
        // makes the second shot show the settled selection.
        const HostRun run = HostRun::run(
            {u"--route"_qs, u"album"_qs, u"--params"_qs, uR"({"maxCount":2})"_qs, u"--pictures"_qs, pictures.dir.path()},
            u"wait-text 本地相机 5000\nwait-pictures 8 5000\ndump\nshot "_qs + grid + u"\n"_qs + tap(2) + tap(3) + tap(4)
                + u"wait-text 最多选择2张图片 2000\nwait-checked 2 2000\nshot "_qs + selection
                + u"\ntap-text 下一步\nwait-closed 5000\n"_qs);

        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        QCOMPARE(shownPictures(run).mid(0, 6), pictures.newestFirst.mid(0, 6)); // newest first, after the cameras
        const QString close = u"host: close 1 result=\"%1\""_qs.arg(pictures.newestFirst[0]);
        QVERIFY2(run.indexOf(close) > 0, qPrintable(run.report()));
        // The whole selection, in the order chosen, just before the close request.
        const QString chosen = u"host: album selection 1 [\"%1\",\"%2\"]"_qs.arg(pictures.newestFirst[0], pictures.newestFirst[1]);
        QVERIFY2(run.indexOf(chosen) > 0 && run.indexOf(chosen) < run.indexOf(close), qPrintable(run.report()));

        const QImage before(grid);
        const QImage after(selection);
        QCOMPARE(after.size(), QSize(360, 640));
        // The first two are marked in amber; the third is veiled like every other unselected one.
        const QColor mark = after.pixel(cellCentre(2).x() + 58 - 2 - 4 - 12, 52 + 2 + 4 + 12);
        // A grey pixel has hardly any saturation, so the second condition keeps it from passing on
        // its hue.
        QVERIFY2(qAbs(mark.hue() - QColor(0xFFD740).hue()) < 8 && mark.saturation() > 150, qPrintable(mark.name()));
        // Cell 4 is the refused tap, 5 and 6 were not tapped.
        for (int cell : {4, 5, 6})
            QVERIFY(brightness(after, cell) > brightness(before, cell) + 0.15);
        // Cell 3 was chosen second, so it must look as it did before, without a veil.
        QVERIFY(qAbs(brightness(after, 3) - brightness(before, 3)) < 0.05);
    }

    void androidFillsInThumbnailsAndSelectsByRealPath()
    {
        Pictures pictures(6);
        // Cell 3 is tapped before cell 2, so the order of choosing differs from the order of the
        // grid and the result shows which one counts.
        const HostRun run = HostRun::run({u"--route"_qs, u"album"_qs, u"--params"_qs, uR"({"maxCount":2})"_qs,
                                          u"--pictures"_qs, pictures.dir.path(), u"--platform-android"_qs},
                                         u"wait-text 本地相机 5000\nwait-pictures 6 10000\ndump\n"_qs + tap(3) + tap(2)
                                             + u"tap-text 下一步\nwait-closed 5000\n"_qs);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        const QStringList shown = shownPictures(run);
        QCOMPARE(shown.size(), 6); // every tile has its thumbnail by now
        for (const QString &thumbnail : shown) // a thumbnail (in the host's own cache), not the picture itself
            QVERIFY(!thumbnail.isEmpty() && !thumbnail.startsWith(pictures.dir.path()));
        // The selection keeps the pictures' own files: the first tapped is picture 1.
        const QString close = u"host: close 1 result=\"%1\""_qs.arg(pictures.newestFirst[1]);
        QVERIFY2(run.indexOf(close) > 0, qPrintable(run.report()));
        const QString chosen = u"host: album selection 1 [\"%1\",\"%2\"]"_qs.arg(pictures.newestFirst[1], pictures.newestFirst[0]);
        QVERIFY2(run.indexOf(chosen) > 0, qPrintable(run.report()));
    }

    // A press-and-hold opens the picture full screen: whole, centred and sharp between the bars;
    // the selection made there goes out with 下一步.
    void previewShowsThePictureWhole()
    {
        Pictures pictures(8);
        QTemporaryDir shots;
        const QString shot = shots.filePath(u"preview.png"_qs);
        const QPoint held = cellCentre(3); // picture 1: 300 × 400
        // A drag that ends where it began serves as the press-and-hold. Each arg fills both places
        // of its marker and binds before the +, so the path of the shot is not searched for
        // markers. Picture 1 is the second of eight, hence 2/8.
        const HostRun run = HostRun::run(
            {u"--route"_qs, u"album"_qs, u"--params"_qs, uR"({"maxCount":2})"_qs, u"--pictures"_qs, pictures.dir.path()},
            u"wait-text 本地相机 5000\nwait-pictures 8 5000\ndrag %1 %2 %1 %2 1000\nwait-text 2/8 2000\nwait-pictures 1 5000\nshot "_qs
                .arg(held.x())
                .arg(held.y())
                + shot + u"\ntap-text 下一步\nwait-closed 5000\n"_qs);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        // Holding opens the preview without selecting, so the list that goes out is empty.
        QVERIFY2(run.indexOf(u"host: album selection 1 []"_qs) > 0, qPrintable(run.report()));

        const QImage image(shot);
        QCOMPARE(image.size(), QSize(360, 640));
        // Scaled to the width: 360 × 480 from y 80, on black; the bars cover only the margins.
        const QColor colour = QColor::fromHsv(37, 200, 150);
        // Twelve steps per channel leave room for what JPEG and scaling do to the colour.
        const auto near = [&](QPoint p) {
            const QColor c = image.pixel(p);
            return qAbs(c.red() - colour.red()) < 12 && qAbs(c.green() - colour.green()) < 12 && qAbs(c.blue() - colour.blue()) < 12;
        };
        // The centre, two points about 4 pixels inside opposite corners, and one just below the
        // top edge: a cropped or shifted picture would miss one of them.
        for (const QPoint p : {QPoint(180, 320), QPoint(4, 84), QPoint(355, 555), QPoint(180, 90)})
            QVERIFY2(near(p), qPrintable(QColor(image.pixel(p)).name()));
        // The picture ends at 80 + 480 = 560, so both points lie 10 pixels outside it, above and
        // below.
        for (const QPoint p : {QPoint(180, 70), QPoint(180, 570)})
            QVERIFY2(QColor(image.pixel(p)).lightnessF() < 0.1, qPrintable(QColor(image.pixel(p)).name()));
    }
};

// The test opens no window of its own, and QImage and QColor work without a GUI application.
QTEST_GUILESS_MAIN(TestAlbumHost)
#include "tst_album_host.moc"
