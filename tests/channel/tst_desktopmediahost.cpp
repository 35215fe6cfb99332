/*
 * Runs the desktop media host against real files in a temporary folder and talks to it as the
 * plugin does, through channels over an in-process link. PictureFolder lays out pictures of known
 * ages, Setup joins link, host and module channel, and the tests then scan, take photos or listen
 * for thumbnails and access states. Expected orders and counts follow from the six pictures of
 * PictureFolder and their ages, so a change there reaches most of the checks. Thumbnails come as
 * events after the scan's reply, and a listener has to be in place before the scan that causes
 * them.
 */
#include "tests/support/TaskOutcome.h"

#include "channel/EventChannel.h"
#include "channel/InProcessMessenger.h"
#include "host/media/DesktopMediaHost.h"
#include "plugin/ScanImageEvents.h"
#include "plugin/ScanImagePlugn.h"
#include "plugin/VessikPlivetPlugin.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace plivet;
using namespace plivet::test;
using plivethost::DesktopMediaHost;

namespace {

// Taken once, so the ages of all files count from the same instant however long writing them
// takes. Photos copied by the camera tests are made after it and so count as newer than each file
// dated here.
const QDateTime kNow = QDateTime::currentDateTime();

// The smallest GIF: one white pixel (Qt reads GIF but cannot write it).
const QByteArray kGif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// ReadWrite opens the file without emptying it, which WriteOnly alone would do. A failing QVERIFY
// in a helper like this marks the test as failed but leaves only the helper; the calling test runs
// on.
void touch(const QString &file, int secondsAgo)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(kNow.addSecs(-secondsAgo), QFileDevice::FileModificationTime));
}

// The half-transparent fill gives formats that keep alpha something for the thumbnail step to
// remove, and 800 by 600 is the size the thumbnail check calculates with. The time is set last,
// since saving the file would change it again.
void writeImage(const QString &file, const char *format, int secondsAgo, QSize size = {800, 600})
{
    QDir().mkpath(QFileInfo(file).path());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 40, 128));
    QVERIFY2(image.save(file, format), qPrintable(file));
    touch(file, secondsAgo);
}

void writeBytes(const QString &file, const QByteArray &bytes, int secondsAgo)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closed before touch, so that buffered bytes are not written later and move the modification
    // time.
    f.close();
    touch(file, secondsAgo);
}

// A pictures folder with every supported format, things to skip, and known ages.
struct PictureFolder
{
    // Must stay declared before root, whose initializer reads its path; members are initialized in
    // the order of declaration. Its destructor deletes the folder with everything in it.
    QTemporaryDir dir;
    QString root = dir.path() + u"/Pictures"_qs;

    QString at(const QString &relative) const { return root + u'/' + relative; }

    PictureFolder()
    {
        // The ages run from 1 to 30 seconds and switch between folders, so a list sorted by folder
        // or name cannot pass as newest first. The upper-case PNG checks that the extension is
        // matched without regard to case.
        writeImage(at(u"Screenshots/d.webp"_qs), "webp", 1);
        writeImage(at(u"Camera/b.PNG"_qs), "png", 5);
        writeImage(at(u"Camera/a.jpg"_qs), "jpeg", 10);
        writeBytes(at(u"Downloads/e.gif"_qs), kGif, 15);
        writeImage(at(u"Screenshots/c.bmp"_qs), "bmp", 20);
        writeImage(at(u"top.jpeg"_qs), "jpeg", 30);
        // These three have to be skipped: no picture extension, a hidden folder, a hidden file. At
        // 2 seconds old they would come right after d.webp, so listing one of them by mistake
        // shifts the whole order.
        writeBytes(at(u"notes.txt"_qs), "not a picture", 2);
        writeImage(at(u".hidden/x.jpg"_qs), "jpeg", 2);
        writeImage(at(u"Camera/.trash.jpg"_qs), "jpeg", 2);
    }

    // Newest first, as the scan must list them.
    QStringList allInOrder() const
    {
        return {at(u"Screenshots/d.webp"_qs), at(u"Camera/b.PNG"_qs), at(u"Camera/a.jpg"_qs),
                at(u"Downloads/e.gif"_qs), at(u"Screenshots/c.bmp"_qs), at(u"top.jpeg"_qs)};
    }
};

// An item without a real path leaves a marker and is not dropped, so the positions stay comparable
// and the gap shows in the failure message.
QStringList realPaths(const ScanImageMap::Items &items)
{
    QStringList paths;
    for (const ScanImageItem &item : items)
        paths << item.realPath.value_or(u"<absent>"_qs);
    return paths;
}

struct Setup
{
    // The order of the members matters: host and module use the two sides of the link, so it has
    // to be built first and is destroyed last.
    InProcessMessenger link;
    DesktopMediaHost host;
    MethodChannel module{QString::fromLatin1(VessikPlivetPlugin::kChannelName), &link.moduleSide()};

    // The braces used by the tests fill the options in this order: pictures folder, whether
    // thumbnails are sent later as events, the photo the cameras "take", and the thumbnail cache
    // folder.
    explicit Setup(DesktopMediaHost::Options options) : host(link.hostSide(), std::move(options)) {}

    TaskOutcome<ScanImageMap> scan() { return finish(ScanImagePlugn::scanImages(module)); }
};

} // namespace

class TestDesktopMediaHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scanListsPicturesNewestFirstByFolder()
    {
        PictureFolder pictures;
        Setup setup({pictures.root, false, {}, {}});
        const auto outcome = setup.scan();
        QVERIFY2(!outcome.error, qPrintable(errorText(outcome.error)));
        const ScanImageMap &images = *outcome.value;

        // The list of all pictures comes first, then the folders by their newest picture:
        // Screenshots (1 second), Camera (5), Downloads (15) and Pictures (30). The last is the
        // root itself, named after its folder, for top.jpeg which lies directly in it.
        QCOMPARE(images.keys(), (QStringList{u"IsVessikAlbumAllImages"_qs, u"Screenshots"_qs, u"Camera"_qs,
                                             u"Downloads"_qs, u"Pictures"_qs}));
        QCOMPARE(realPaths(*images.find(u"IsVessikAlbumAllImages"_qs)), pictures.allInOrder());
        QCOMPARE(realPaths(*images.find(u"Screenshots"_qs)),
                 (QStringList{pictures.at(u"Screenshots/d.webp"_qs), pictures.at(u"Screenshots/c.bmp"_qs)}));
        QCOMPARE(realPaths(*images.find(u"Camera"_qs)),
                 (QStringList{pictures.at(u"Camera/b.PNG"_qs), pictures.at(u"Camera/a.jpg"_qs)}));
        for (const auto &entry : images) {
            for (const ScanImageItem &item : entry.items) {
                // Without later thumbnails the path is already the picture itself. The -1 on the
                // next line makes an item without a size fail, as no file has that size.
                QCOMPARE(item.path, item.realPath);
                QCOMPARE(qint64(item.size.value_or(-1)), QFileInfo(*item.realPath).size());
            }
        }
    }

    void emptyOrMissingFolderGivesAnEmptyAllPicturesList_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing folder") << u"/missing"_qs;
        QTest::newRow("no folder given") << QString(); // not the working folder
    }

    void emptyOrMissingFolderGivesAnEmptyAllPicturesList()
    {
        QFETCH(QString, folder);
        PictureFolder pictures;
        // Makes a folder full of pictures the working folder, so a host that took an empty path
        // for "here" would list six of them and fail.
        QVERIFY(QDir::setCurrent(pictures.root));
        Setup setup({folder.isNull() ? QString() : pictures.dir.path() + folder, false, {}, {}});
        const auto outcome = setup.scan();
        // Moved away before the checks, which may return early, and before the temporary folder is
        // deleted; some systems refuse to delete the working folder of a running process.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        QVERIFY(!outcome.error);
        QCOMPARE(outcome.value->keys(), QStringList{u"IsVessikAlbumAllImages"_qs});
        QVERIFY(outcome.value->find(u"IsVessikAlbumAllImages"_qs)->isEmpty());
    }

    void androidModeSendsThumbnailPathsLaterInBatches()
    {
        PictureFolder pictures;
        writeBytes(pictures.at(u"Camera/broken.jpg"_qs), "no picture inside", 12); // position 3 of all, 2 of Camera
        const QString cache = pictures.at(u"thumbs"_qs); // inside the pictures: must not be scanned
        DesktopMediaHost::Options options{pictures.root, true, {}, cache};
        // Thumbnails with a shorter side of 240, two pictures per event and no pause between
        // events.
        options.pacing = {240, 2, 0};
        Setup setup(options);

        QList<ChannelValue> events;
        const EventChannel channel(QString::fromLatin1(VessikPlivetPlugin::kEventChannelName), &setup.link.moduleSide());
        // Listening starts before the scan so that the first batch cannot be missed.
        auto subscription = channel.receiveBroadcastStream().listen([&](const ChannelValue &e) { events << e; });
        const auto outcome = setup.scan();
        QVERIFY(!outcome.error);
        // A copy that is not const, because the events below are applied to it in place.
        ScanImageMap images = *outcome.value;
        const auto &all = *images.find(u"IsVessikAlbumAllImages"_qs);
        QCOMPARE(all.size(), 7);
        for (const ScanImageItem &item : all) {
            // In this mode the scan's reply has an empty path for each picture, present but
            // without text, while the real path is there from the start.
            QVERIFY(item.path && item.path->isEmpty());
            QVERIFY(item.realPath && QFileInfo::exists(*item.realPath));
        }

        // Seven pictures in batches of two: four events, the last with one picture.
        QVERIFY(waitUntil([&] { return events.size() == 4; }));
        // Lets a fifth event through, if there were one, before the count is checked again.
        processEvents();
        QCOMPARE(events.size(), 4);
        // Read as the album reads them: each readable picture gets its thumbnail once in
        // every list that has it (all pictures and its folder), the unreadable one never.
        std::size_t updates = 0;
        for (const ChannelValue &event : events)
            updates += applyPathEvent(images, event).size();
        QCOMPARE(updates, std::size_t(2 * 6));
        QCOMPARE(events[3].value(u"IsVessikAlbumAllImages")->asList()->size(), std::size_t(7)); // earlier positions are null
        QVERIFY(events[3].value(u"IsVessikAlbumAllImages")->asList()->front().isNull());

        QHash<QString, QString> thumbnailOf;
        for (const ScanImageItem &item : *images.find(u"IsVessikAlbumAllImages"_qs)) {
            if (item.realPath->endsWith(u"broken.jpg"_qs)) {
                QVERIFY(item.path->isEmpty()); // unreadable: no thumbnail, no path
                continue;
            }
            QVERIFY(item.path->startsWith(cache + u'/'));
            const QImage thumbnail(*item.path);
            QVERIFY2(!thumbnail.isNull(), qPrintable(*item.path));
            // The shorter side is the one that is limited. For top.jpeg, 800 by 600 becomes 800 *
            // 240 / 600 = 320 by 240, the size compared further down.
            QVERIFY(qMin(thumbnail.width(), thumbnail.height()) <= 240);
            QVERIFY(!thumbnail.hasAlphaChannel());
            thumbnailOf.insert(*item.realPath, *item.path);
        }
        QCOMPARE(QImage(thumbnailOf.value(pictures.at(u"top.jpeg"_qs))).size(), QSize(320, 240));
        // The thumbnails inside the pictures folder are not pictures of the next scan.
        QCOMPARE(setup.scan().value->find(u"IsVessikAlbumAllImages"_qs)->size(), 7);
        // The broken picture has no entry in thumbnailOf, so value() gives a null string, which
        // compares equal to its empty path. The check therefore holds for the Camera list as well.
        for (const auto &entry : images) { // every folder list got the same thumbnails
            for (const ScanImageItem &item : entry.items)
                QCOMPARE(item.path.value_or(QString()), thumbnailOf.value(*item.realPath));
        }
        subscription.cancel();
    }

    void cancelStopsTheThumbnails()
    {
        PictureFolder pictures;
        // Six more pictures, all older than the standard six, make twelve, so plenty of thumbnails
        // are still waiting when the cancel is sent.
        for (int i = 0; i < 6; ++i)
            writeImage(pictures.at(u"Many/%1.jpg"_qs.arg(i)), "jpeg", 100 + i);
        const QString cache = pictures.dir.path() + u"/cache"_qs;
        DesktopMediaHost::Options options{pictures.root, true, {}, cache};
        // One picture per event and 150 ms between events leave time to cancel after the first.
        // Without a working cancel, the wait of 1000 ms below would let about six more events in.
        options.pacing = {240, 1, 150};
        Setup setup(options);

        int events = 0;
        auto subscription = EventChannel(QString::fromLatin1(VessikPlivetPlugin::kEventChannelName), &setup.link.moduleSide())
                                .receiveBroadcastStream()
                                .listen([&](const ChannelValue &) { ++events; });
        QVERIFY(!setup.scan().error);
        QVERIFY(waitUntil([&] { return events == 1; }));
        subscription.cancel();
        QTest::qWait(1000); // twelve pictures at 150 ms per event would need well over a second
        QCOMPARE(events, 1);
        // The first thumbnail, and at most the next two that were under way when "cancel" came.
        QVERIFY(QDir(cache).entryList(QDir::Files).size() <= 3);
    }

    void camerasSaveACopyUnderANewName_data()
    {
        QTest::addColumn<bool>("ai");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("native camera") << false << u"IMG_"_qs;
        QTest::newRow("ai camera") << true << u"AI_"_qs;
    }

    void camerasSaveACopyUnderANewName()
    {
        QFETCH(bool, ai);
        QFETCH(QString, prefix);
        PictureFolder pictures;
        // Lies beside the pictures folder and not in it, so the scan at the end finds the six
        // standard pictures plus two copies, 8 in all, and not the original.
        const QString photo = pictures.dir.path() + u"/shot.jpg"_qs;
        // At 500 seconds the photo is older than all standard pictures. Copies that kept its time
        // would land at the end of the list and fail the last check.
        writeImage(photo, "jpeg", 500);
        Setup setup({pictures.root, false, photo, {}});
        const auto take = [&] {
            return finish(ai ? ScanImagePlugn::aiCamera(setup.module) : ScanImagePlugn::nativeCamera(setup.module));
        };

        const auto first = take();
        // Taken right after the first, so a name built from the time in seconds alone could
        // repeat. The two paths must differ, or the second photo would replace the first.
        const auto second = take();
        QVERIFY(!first.error && !second.error);
        // The outer value is the finished task's result, the inner one the path, which is absent
        // when no photo was taken.
        const QString path = first.value->value();
        QVERIFY(path != second.value->value());
        QCOMPARE(QFileInfo(path).path(), pictures.root);
        QVERIFY2(QFileInfo(path).fileName().startsWith(prefix), qPrintable(path));
        QFile copy(path), original(photo);
        QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), original.readAll());

        // The photos taken are the newest pictures of the next scan.
        const auto scan = setup.scan();
        const QStringList all = realPaths(*scan.value->find(u"IsVessikAlbumAllImages"_qs));
        QCOMPARE(all.size(), 8);
        // The two copies may carry the same modification time, so only their place among the first
        // two is checked, not which one leads.
        QVERIFY(all.indexOf(path) < 2 && all.indexOf(second.value->value()) < 2);
    }

    void pagedScanAddsUpToTheWholeList_data()
    {
        QTest::addColumn<int>("pageSize");
        QTest::newRow("one at a time") << 1;
        // The first page holds d, b, a and e; c.bmp follows on the second, so append has to add it
        // to the Screenshots list that already exists and not start another.
        QTest::newRow("a folder split across pages") << 4;
        QTest::newRow("all in the first page") << 100;
    }

    // Pages taken in turn give the same folders, order and pictures as the whole list.
    void pagedScanAddsUpToTheWholeList()
    {
        QFETCH(int, pageSize);
        PictureFolder pictures;
        Setup setup({pictures.root, false, {}, {}});
        const auto whole = setup.scan();
        QVERIFY(!whole.error);

        auto page = finish(ScanImagePlugn::scanImages(setup.module, u"c1"_qs, pageSize));
        QVERIFY2(!page.error, qPrintable(errorText(page.error)));
        QVERIFY(page.value->paged);
        ScanImageMap images = std::move(page.value->images);
        int pages = 1;
        while (page.value->more) {
            const QString scan = page.value->scan;
            page = finish(ScanImagePlugn::nextScanPage(setup.module, u"c1"_qs, scan, pageSize));
            QVERIFY2(!page.error, qPrintable(errorText(page.error)));
            // Only the images are moved out; more and scan of the same page are still read
            // afterwards, by the loop condition and the next request.
            images.append(std::move(page.value->images));
            ++pages;
        }
        // Rounds up: six pictures at a page size of 1 give 6 pages, at 4 give (6 + 3) / 4 = 2, and
        // at 100 give 105 / 100 = 1.
        QCOMPARE(pages, (6 + pageSize - 1) / pageSize);
        QCOMPARE(images.keys(), whole.value->keys());
        for (const QString &key : images.keys())
            QCOMPARE(realPaths(*images.find(key)), realPaths(*whole.value->find(key)));

        // The scan is forgotten after its last page.
        const auto gone = finish(ScanImagePlugn::nextScanPage(setup.module, u"c1"_qs, page.value->scan, pageSize));
        QCOMPARE(errorOf<PlatformException>(gone.error)->code(), u"no_such_scan"_qs);
    }

    // Limited: only the newest pictures, as many again after the user's new choice. Denied: the
    // scan fails with permission_denied. Either way the access channel says so as it starts.
    void accessStates()
    {
        PictureFolder pictures;
        DesktopMediaHost::Options limited{pictures.root, false, {}, {}};
        limited.access = u"limited"_qs;
        limited.limitedCount = 2;
        Setup setup(limited);
        QStringList states;
        Subscription subscription = EventChannel(QString::fromLatin1(VessikPlivetPlugin::kAccessChannelName),
                                                       &setup.link.moduleSide())
                                              .receiveBroadcastStream()
                                              .listen([&](const ChannelValue &state) { states << (state.asString() ? *state.asString() : QString()); });
        QVERIFY(waitUntil([&] { return !states.isEmpty(); }));
        QCOMPARE(states, QStringList{u"limited"_qs});
        auto scan = setup.scan();
        QCOMPARE(realPaths(*scan.value->find(u"IsVessikAlbumAllImages"_qs)), pictures.allInOrder().mid(0, 2));
        // Stands for the user choosing more pictures: the limit grows by limitedCount, from 2 to
        // 4, and the next scan shows d, b, a and e.
        const auto answered = finish(setup.module.invokeMethod(u"show_image_selection"_qs,
                                                               ChannelValue::Map{{u"containerId"_qs, u"c1"_qs}}));
        QVERIFY(!answered.error);
        scan = setup.scan();
        QCOMPARE(realPaths(*scan.value->find(u"IsVessikAlbumAllImages"_qs)), pictures.allInOrder().mid(0, 4));
        subscription.cancel();

        DesktopMediaHost::Options denied{pictures.root, false, {}, {}};
        denied.access = u"denied"_qs;
        Setup refused(denied);
        const auto failed = refused.scan();
        QCOMPARE(errorOf<PlatformException>(failed.error)->code(), u"permission_denied"_qs);
    }

    // Two cases a caller must tell apart: with no photo configured the call succeeds without a
    // path, while a configured photo that does not exist is an error with the code camera_failed.
    void camerasWithoutAPhoto()
    {
        QTemporaryDir dir;
        Setup none({dir.path(), false, {}, {}});
        const auto nothing = finish(ScanImagePlugn::nativeCamera(none.module));
        QVERIFY(!nothing.error);
        QVERIFY(!nothing.value->has_value());

        Setup missing({dir.path(), false, dir.path() + u"/gone.jpg"_qs, {}});
        const auto failed = finish(ScanImagePlugn::aiCamera(missing.module));
        QCOMPARE(errorOf<PlatformException>(failed.error)->code(), u"camera_failed"_qs);
    }
};

QTEST_MAIN(TestDesktopMediaHost)
#include "tst_desktopmediahost.moc"
