/*
 * Drives the album page in a real window through taps and accessibility actions, then checks what
 * appears on screen, what the models hold and what the host receives. A test scripts the native
 * replies first and opens the album second, because the page asks for its pictures as it opens. It
 * then polls until the cells or items it needs exist. The host window is shared by the whole run,
 * while native replies, picture files and the album are local to a test. With camera tiles on,
 * rows 0 and 1 are cameras and picture i sits in row i + 2.
 */
#include "tests/album/AlbumScreen.h"

#include "album/page/AlbumGridModel.h"
#include "album/page/AlbumModel.h"
#include "album/page/AlbumPage.h"
#include "app/PageRegistry.h"
#include <plivet/Platform.h>
#include "tests/support/AccessibilityWalk.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace plivet;
using namespace plivet::test;

namespace {

// Key of the complete picture list in a scan reply. The other keys in a reply are folder names,
// shown to the user as they stand.
const QString kAll = u"IsVessikAlbumAllImages"_qs;

// Where the title's chevron points on screen: from its centre towards the tip of its drawing
// (the right middle before it is turned).
QPointF chevronPointing(const QQuickItem *chevron)
{
    // Mapping both points to the scene applies the item's rotation, so their difference is the
    // drawn direction. An unturned chevron gives (+x, 0); a quarter turn clockwise gives (0, +y),
    // which is down because scene y grows downwards.
    const QPointF centre = chevron->mapToScene(QPointF(chevron->width() / 2, chevron->height() / 2));
    return chevron->mapToScene(QPointF(chevron->width(), chevron->height() / 2)) - centre;
}
// Up while the folder list is closed, down while it is open; straight, within a few degrees.
bool chevronPoints(const QQuickItem *chevron, bool down)
{
    // The sideways part must stay below a tenth of the vertical part, which allows about 5.7
    // degrees of tilt. A chevron without size gives (0, 0) and fails for both directions, since
    // the y comparisons are strict.
    const QPointF way = chevronPointing(chevron);
    return (down ? way.y() > 0 : way.y() < 0) && std::abs(way.x()) < std::abs(way.y()) * 0.1;
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, running it once per row. Since m_host outlives the single tests, whatever it records has
// to be cleared between them.
class TestAlbumPage : public QObject
{
    Q_OBJECT

    RecordingHost m_host;

private Q_SLOTS:
    // Runs once before all tests, so the window already exists when the first album opens in it.
    void initTestCase() { showAlbumHost(m_host); }
    void init()
    {
        // Runs before each test and each data row. The Android test leaves the flag on, and a
        // failed QVERIFY returns early, so resetting here works where a reset at the end of that
        // test could be skipped.
        Platform::setAndroid(false);
        // closingHandsTheResultOver compares the complete list of closes, so an entry left from an
        // earlier row would break it.
        m_host.closes.clear();
    }
    void cleanupTestCase() { closeAlbumHost(); }

    void loadingThenEmpty_data()
    {
        QTest::addColumn<ChannelValue>("scan");
        // Two shapes of an empty scan: here the reply has no key at all, in the next row the
        // all-pictures key is present with an empty list. Both must end in the same empty state.
        QTest::newRow("nothing scanned") << ChannelValue(Map{});
        QTest::newRow("all pictures empty") << ChannelValue(Map{{kAll, List{}}});
    }

    void loadingThenEmpty()
    {
        QFETCH(ChannelValue, scan);
        ScriptedMediaHost native;
        // Holding the reply before the album opens keeps the page in its loading state for as long
        // as the checks need; an immediate answer could pass that state unseen.
        native.hold(u"scan_image_picker"_qs);
        OpenAlbum album(m_host, "{}");
        // The request must have gone out before the loading state is judged, otherwise the checks
        // could run on a page that has not started to scan.
        QVERIFY(waitUntil([&] { return native.requests().contains(u"scan_image_picker"_qs); }));
        processEvents();

        QVERIFY(shown(album.item("albumLoading")));
        QVERIFY(!shown(album.gridView()));
        QVERIFY(!shown(album.item("albumEmpty")));
        QCOMPARE(album.item("albumTitle")->property("text").toString(), u"全部相片"_qs); // no title pushed yet
        QVERIFY2(chevronPoints(album.item("albumTitleChevron"), false), "the closed list's chevron points up");

        native.release(u"scan_image_picker"_qs, scan);
        QVERIFY(waitUntil([&] { return shown(album.item("albumEmpty")); }));
        QCOMPARE(album.item("albumEmpty")->property("text").toString(), u"没有发现照片哦"_qs);
        QVERIFY(!shown(album.item("albumLoading")));
        QVERIFY(!shown(album.gridView()));
        // The parameters are the default ones, which give two camera tiles as soon as there is a
        // picture, so a count of 0 shows that an empty album drops them too.
        QCOMPARE(album.cellCount(), 0); // no camera tiles either
    }

    void cellsFollowTheList_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<int>("cells");
        // The scan returns ten pictures: 10 + 2 camera tiles = 12 cells, or 10 when needCamera is
        // false.
        QTest::newRow("cameras by default") << QByteArray("{}") << 12;
        QTest::newRow("cameras asked for") << QByteArray(R"({"needCamera":true})") << 12;
        QTest::newRow("no cameras") << QByteArray(R"({"needCamera":false})") << 10;
    }

    void cellsFollowTheList()
    {
        QFETCH(QByteArray, params);
        QFETCH(int, cells);
        PictureFiles files(10, [](int) { return QSize(400, 300); }); // larger than a cell
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, files.pictures()}});
        OpenAlbum album(m_host, params.constData());
        QVERIFY(album.waitForCells(cells));

        // Either 2 or 0. It doubles as the row offset of the first picture, so the loop below
        // reads picture i from row cameras + i in both cases.
        const int cameras = cells - 10;
        if (cameras) {
            for (int row : {0, 1}) {
                QQuickItem *tile = named(album.cell(row), "cameraTile");
                QVERIFY(shown(tile));
                // This QColor constructor ignores the alpha bits and makes the colour opaque, so
                // six hex digits are enough.
                QCOMPARE(tile->property("color").value<QColor>(), QColor(row == 0 ? 0xFFEB3B : 0xFF9800));
                QVERIFY(!shown(named(album.cell(row), "pictureTile")));
            }
        }
        for (int i = 0; i < 6; ++i) { // the first rows, in list order
            QQuickItem *image = named(album.cell(cameras + i), "picture");
            QVERIFY(shown(named(album.cell(cameras + i), "pictureTile")));
            QCOMPARE(image->property("source").toUrl(), QUrl::fromLocalFile(files.files[i]));
            QVERIFY(image->property("asynchronous").toBool());
            // Decoded to cover the tile's pixels, sharp, and no larger than that needs.
            QVERIFY(waitUntil([&] { return image->property("status").toInt() == 1; })); // Image.Ready
            // Item sizes are in logical units, decoded sizes in pixels. At a ratio of 2, a tile
            // 100 wide needs 200 decoded pixels.
            const QSizeF tile = QSizeF(image->width(), image->height()) * m_host.window.effectiveDevicePixelRatio();
            const QSizeF decoded(image->implicitWidth(), image->implicitHeight());
            // Both sides must cover the tile, and the tighter one may exceed it by less than 5%.
            // For a 200 x 200 tile, a 400 x 300 file decoded to 267 x 200 gives ratios 1.33 and
            // 1.0, so the minimum 1.0 passes; undecimated it gives 2.0 and 1.5, and 1.5 fails. The
            // floor tolerates fractional tile sizes.
            QVERIFY2(decoded.width() >= std::floor(tile.width()) && decoded.height() >= std::floor(tile.height())
                         && std::min(decoded.width() / tile.width(), decoded.height() / tile.height()) < 1.05,
                     qPrintable(u"decoded %1 x %2 for a tile of %3 x %4 pixels"_qs.arg(decoded.width()).arg(decoded.height())
                                    .arg(tile.width()).arg(tile.height())));
        }
    }

    void cameraTilesShowTheirTexts()
    {
        // One picture is needed even though only the camera tiles matter, because an empty scan
        // shows no cells at all. Hence 3 cells: two cameras and the picture.
        PictureFiles files(1);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, files.pictures()}});
        OpenAlbum album(m_host, "{}");
        QVERIFY(album.waitForCells(3));
        QStringList texts;
        for (int row : {0, 1}) {
            for (QQuickItem *item : album.cell(row)->findChildren<QQuickItem *>()) {
                // The text type is matched by class name because QQuickText is not part of Qt's
                // public headers. Hidden texts are skipped, as a cell also holds parts for the
                // kinds it is not showing.
                if (item->inherits("QQuickText") && shown(item))
                    texts << item->property("text").toString();
            }
        }
        // Compares the order as well: row 0 first, then row 1, with no further visible text in
        // either.
        QCOMPARE(texts, (QStringList{u"本地相机"_qs, u"AI相机"_qs}));
    }

    void pictureWithoutPathShowsTheIconAndTakesNoTap()
    {
        PictureFiles files(2);
        List list = files.pictures();
        // The list becomes picture 0, an entry without path, picture 1, and a last entry that has
        // nothing but realPath. Behind two camera tiles these are rows 2 to 5, so the icons belong
        // in rows 3 and 5.
        list.insert(list.begin() + 1, pictureWithoutPath(u"/r/late.jpg"_qs));
        list.push_back(Map{{u"realPath"_qs, u"/r/nopath.jpg"_qs}});
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, list}});
        OpenAlbum album(m_host, R"({"maxCount":1})");
        QVERIFY(album.waitForCells(6));
        for (int row : {3, 5}) {
            QVERIFY(shown(named(album.cell(row), "noPathIcon")));
            QVERIFY(!shown(named(album.cell(row), "pictureTile")));
            album.tapCell(row);
        }
        QVERIFY(!shown(named(album.cell(2), "noPathIcon")));
        QVERIFY(album.model()->selectedList().isEmpty());
        // Counterpart to the ignored taps: the same kind of tap on a real picture does select, so
        // the empty selection above is not due to taps getting lost.
        album.tapCell(2);
        QCOMPARE(album.model()->selectedList(), QStringList{files.files[0]});
    }

    // Marks and veils change in place: the same delegates, no reset, no reload.
    void selectionUpdatesCellsInPlace()
    {
        PictureFiles files(5);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, files.pictures()}});
        OpenAlbum album(m_host, R"({"maxCount":2})");
        QVERIFY(album.waitForCells(7));
        // The tester checks the model's consistency whenever it signals a change and reports a
        // violation as a test failure. It and the spies are attached once the cells are there, so
        // the initial load does not enter the counts.
        QAbstractItemModelTester tester(album.grid(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(album.grid(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(album.grid(), &QAbstractItemModel::dataChanged);
        // Delegates and images are remembered as pointers; comparing them at the end reveals any
        // that were recreated, which looks alone would not.
        QList<QQuickItem *> cells;
        QList<QQuickItem *> images;
        for (int row = 0; row < 7; ++row) {
            cells << album.cell(row);
            images << named(cells.last(), "picture");
        }
        QVERIFY(waitUntil([&] { return images[2]->property("status").toInt() == 1; }));
        // The third argument of dataChanged is the list of changed roles.
        const auto rolesOf = [&](int i) { return changes.at(i).at(2).value<QList<int>>(); };

        album.tapCell(2);
        QVERIFY(waitUntil([&] { return album.checked(2); }));
        // One of two places is taken, so a single signal for the mark is enough and no veil role
        // is announced.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(rolesOf(0), QList<int>{AlbumGridModel::SelectedRole});
        for (int row = 3; row < 7; ++row)
            QVERIFY(!album.checked(row) && !album.veiled(row));

        album.tapCell(4); // now full: every unselected picture is veiled, marks included
        QVERIFY(waitUntil([&] { return album.veiled(3); }));
        // The second choice reaches the limit and brings two more signals, first the mark at index
        // 1, then the veils at index 2.
        QCOMPARE(rolesOf(1), QList<int>{AlbumGridModel::SelectedRole});
        QCOMPARE(rolesOf(2), QList<int>{AlbumGridModel::VeiledRole});
        // Rows 2 and 4 are selected and stay clear; rows 3, 5 and 6 are veiled.
        for (int row = 2; row < 7; ++row)
            QCOMPARE(album.veiled(row), row != 2 && row != 4);
        // The limit concerns pictures only, so the camera tiles stay unveiled.
        QVERIFY(!album.veiled(0) && !album.veiled(1));

        album.tapCell(5); // a veiled tile still takes the tap: the limit toast
        QVERIFY(waitUntil([&] { return album.toasts().contains(u"最多选择2张图片"_qs); }));
        // Rows 2 and 4 are files 0 and 2. The tap on row 5 must not have added file 3.
        QCOMPARE(album.model()->selectedList(), (QStringList{files.files[0], files.files[2]}));

        album.tapCell(2); // one fewer: no veil anywhere
        QVERIFY(waitUntil([&] { return !album.veiled(3); }));
        for (int row = 2; row < 7; ++row) {
            QCOMPARE(album.checked(row), row == 4);
            QVERIFY(!album.veiled(row));
        }

        QCOMPARE(resets.size(), 0);
        for (int row = 0; row < 7; ++row) {
            QCOMPARE(album.cell(row), cells[row]);
            QCOMPARE(named(cells[row], "picture"), images[row]);
        }
        QCOMPARE(images[2]->property("status").toInt(), 1); // still loaded, never reset to loading
    }

    // Android: late paths turn icons into pictures in place; another directory resets the grid.
    void thumbnailEventsFillTilesInPlace()
    {
        // Has to be set before the album opens, so the page runs as on Android from its start.
        Platform::setAndroid(true);
        PictureFiles files(4);
        ScriptedMediaHost native;
        List waiting;
        for (const QString &file : files.files)
            waiting.push_back(pictureWithoutPath(file));
        // The last picture is listed in both directories, and Camera holds nothing else.
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, waiting}, {u"Camera"_qs, List{waiting[3]}}});
        OpenAlbum album(m_host, "{}");
        QVERIFY(album.waitForCells(6));
        QAbstractItemModelTester tester(album.grid(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy resets(album.grid(), &QAbstractItemModel::modelReset);
        QSignalSpy changes(album.grid(), &QAbstractItemModel::dataChanged);
        QList<QQuickItem *> cells;
        for (int row = 2; row < 6; ++row) {
            cells << album.cell(row);
            QVERIFY(shown(named(cells.last(), "noPathIcon")));
        }

        // The null entry in the middle must neither alter picture 1 nor stop the one after it:
        // rows 2 and 4 get pictures while row 3 keeps its icon.
        native.sendEvent(Map{{kAll, List{newPath(files.files[0]), ChannelValue(), newPath(files.files[2])}}});
        QVERIFY(waitUntil([&] { return shown(named(album.cell(2), "pictureTile")); }));
        QCOMPARE(named(album.cell(4), "picture")->property("source").toUrl(), QUrl::fromLocalFile(files.files[2]));
        QVERIFY(shown(named(album.cell(3), "noPathIcon")));
        QCOMPARE(resets.size(), 0);
        // Both filled tiles are covered by one signal, which names the kind (icon to picture) and
        // the source.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][2].value<QList<int>>(), (QList<int>{AlbumGridModel::KindRole, AlbumGridModel::SourceRole}));
        for (int row = 2; row < 6; ++row)
            QCOMPARE(album.cell(row), cells[row - 2]);

        // Index 1 is Camera with its one picture, so 3 cells remain with the cameras. Only here is
        // a reset expected, as the rows now stand for other pictures.
        album.model()->selectDir(1);
        QVERIFY(album.waitForCells(3));
        QCOMPARE(resets.size(), 1);
    }

    void longerPreselectionShowsNoVeil()
    {
        PictureFiles files(5);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, files.pictures()}});
        // Three paths are preselected against a limit of two, a state that tapping cannot reach.
        Json params = {{"maxCount", 2}, {"selectedPath", Json::array()}};
        for (int i = 0; i < 3; ++i)
            params["selectedPath"].push_back(files.files[i].toStdString());
        OpenAlbum album(m_host, params.dump().c_str());
        QVERIFY(album.waitForCells(7));
        for (int row = 2; row < 7; ++row) {
            // All three preselected pictures, rows 2 to 4, keep their marks. Unlike a selection
            // that exactly meets the limit, this one leaves the unselected rows 5 and 6 without a
            // veil.
            QCOMPARE(album.checked(row), row < 5);
            QVERIFY(!album.veiled(row));
        }
    }

    void popUpListsDirectoriesAndSwallowsTaps()
    {
        PictureFiles files(9);
        ScriptedMediaHost native;
        // The range pictures(2, 9) excludes its end: files 2 to 8, seven in all, which the label
        // "Camera (7)" below relies on.
        native.answerValue(u"scan_image_picker"_qs,
                           Map{{kAll, files.pictures()},
                               {u"Camera"_qs, files.pictures(2, 9)},
                               {u"Later"_qs, List{pictureWithoutPath(u"/r/x"_qs)}}});
        OpenAlbum album(m_host, "{}");
        QVERIFY(album.waitForCells(11));
        QVERIFY(!shown(album.item("albumPopWindow")));

        album.tap(album.item("albumTitle"));
        QVERIFY(waitUntil([&] { return shown(album.item("albumPopWindow")); }));
        // Polled instead of read once, so the chevron may finish turning after the window has
        // appeared.
        QVERIFY2(waitUntil([&] { return chevronPoints(album.item("albumTitleChevron"), true); }),
                 qPrintable(u"the open list's chevron points %1, %2"_qs.arg(chevronPointing(album.item("albumTitleChevron")).x())
                                .arg(chevronPointing(album.item("albumTitleChevron")).y())));
        QQuickItem *panel = album.item("albumDirPanel");
        QCOMPARE(panel->height(), 280.0);
        QCOMPARE(panel->width(), album.item("albumBody")->width());
        // The alpha 0x8A is 138 of 255, about 54% black. fromRgba keeps it, where the plain QColor
        // constructor would make the colour opaque.
        QCOMPARE(album.item("albumDim")->property("color").value<QColor>(), QColor::fromRgba(0x8A000000));

        QStringList labels;
        QList<QQuickItem *> rows;
        // Starts from empty lists on each poll, since rows may still be appearing. The content
        // item can hold other children, and their order need not match the screen, so rows are
        // filtered by name and sorted by y.
        QVERIFY(waitUntil([&] {
            rows.clear();
            labels.clear();
            const auto content = album.item("albumDirList")->property("contentItem").value<QQuickItem *>();
            for (QQuickItem *row : content->childItems()) {
                if (row->objectName() == u"albumDirRow" && row->isVisible())
                    rows << row;
            }
            std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
            for (QQuickItem *row : rows)
                labels << named(row, "dirName")->property("text").toString();
            return rows.size() == 3;
        }));
        // Pictures without a path count too: Later shows 1 although its only picture has none.
        QCOMPARE(labels, (QStringList{u"全部相片 (9)"_qs, u"Camera (7)"_qs, u"Later (1)"_qs}));
        QCOMPARE(rows[1]->findChild<QQuickItem *>(u"dirCover"_qs)->width(), 50.0);

        // A tap on the dim layer reaches nothing below it.
        const QPointF belowPanel = album.item("albumBody")->mapToScene(QPointF(60, 400));
        // A tap that fell through would land on the grid and could select a picture. Since nothing
        // is expected to happen there is nothing to wait for, so events are processed once before
        // the checks.
        QTest::mouseClick(&m_host.window, Qt::LeftButton, {}, belowPanel.toPoint());
        processEvents();
        QVERIFY(album.model()->selectedList().isEmpty());
        QVERIFY(shown(album.item("albumPopWindow")));

        album.tap(rows[1]->findChild<QQuickItem *>(u"dirName"_qs));
        QVERIFY(waitUntil([&] { return !shown(album.item("albumPopWindow")); }));
        QVERIFY(waitUntil([&] { return album.item("albumTitle")->property("text").toString() == u"Camera"; }));
        QVERIFY(chevronPoints(album.item("albumTitleChevron"), false));
        // Seven pictures of the folder and two cameras; the first picture is now file 2, not file
        // 0.
        QVERIFY(album.waitForCells(9));
        QCOMPARE(named(album.cell(2), "picture")->property("source").toUrl(), QUrl::fromLocalFile(files.files[2]));
    }

    void folderNamedLikeAllPicturesShowsItsOwnPictures()
    {
        PictureFiles files(4);
        ScriptedMediaHost native;
        // The folder carries the very text the page displays for the complete list, so looking a
        // directory up by its displayed name would confuse the two. Its single picture, file 3,
        // tells them apart.
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, files.pictures()}, {u"全部相片"_qs, files.pictures(3, 4)}});
        OpenAlbum album(m_host, "{}");
        QVERIFY(album.waitForCells(6));
        album.tap(album.item("albumTitle"));
        QQuickItem *folderRow = nullptr;
        QVERIFY(waitUntil([&] {
            const auto content = album.item("albumDirList")->property("contentItem").value<QQuickItem *>();
            for (QQuickItem *row : content->childItems()) {
                // The row is chosen by index because both rows show the same name and differ only
                // in their counts.
                if (row->objectName() == u"albumDirRow" && row->isVisible() && row->property("index").toInt() == 1)
                    folderRow = row;
            }
            return folderRow != nullptr;
        }));
        QCOMPARE(named(folderRow, "dirName")->property("text").toString(), u"全部相片 (1)"_qs);

        album.tap(named(folderRow, "dirName"));
        QVERIFY(album.waitForCells(3));
        QCOMPARE(album.item("albumTitle")->property("text").toString(), u"全部相片"_qs);
        QCOMPARE(named(album.cell(2), "picture")->property("source").toUrl(), QUrl::fromLocalFile(files.files[3]));
    }

    void closingHandsTheResultOver_data()
    {
        QTest::addColumn<QString>("how");
        // A file name inside the temporary directory, or empty when the page should close without
        // a picture.
        QTest::addColumn<QString>("result");
        QTest::newRow("取消") << u"cancel"_qs << u""_qs;
        QTest::newRow("下一步 with nothing chosen") << u"next"_qs << u""_qs;
        QTest::newRow("下一步 gives the oldest choice") << u"choose then next"_qs << u"p03.jpg"_qs;
        QTest::newRow("the native camera gives its photo") << u"camera"_qs << u"photo.jpg"_qs;
    }

    void closingHandsTheResultOver()
    {
        QFETCH(QString, how);
        QFETCH(QString, result);
        PictureFiles files(5);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, files.pictures()}});
        // Scripted for all rows, though only the camera row makes the page ask for it.
        native.answerValue(u"native_camera"_qs, files.dir.filePath(u"photo.jpg"_qs));
        OpenAlbum album(m_host, "{}");
        QVERIFY(album.waitForCells(7));
        if (how == u"cancel") {
            album.tap(album.item("albumCancel"));
        } else if (how == u"camera") {
            album.tapCell(0);
        } else {
            if (how.startsWith(u"choose")) {
                // Row 5 is file 3 and is tapped before row 3, which is file 1. The expected
                // p03.jpg thus proves that tapping order decides; grid order would give file 1.
                album.tapCell(5);
                album.tapCell(3);
            }
            album.tap(album.item("albumNext"));
        }
        QVERIFY(waitUntil([&] { return !m_host.closes.isEmpty(); }));
        // An empty result is passed on unchanged, because joining an empty name to the directory
        // would not give an empty string.
        const QString expected = result.isEmpty() ? result : files.dir.filePath(result);
        // Exactly one close is allowed, and it must carry a string: an empty string is not equal
        // to an empty optional.
        QCOMPARE(m_host.closes, QList<std::optional<QString>>{expected});
    }

    // What a screen reader finds: every control named in Chinese, picture tiles as check boxes
    // with their place and state, nothing nameless; its press action works like a tap.
    void screenReaderFindsEveryControl()
    {
        PictureFiles files(3);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, files.pictures()}, {u"Camera"_qs, files.pictures(1, 3)}});
        // With a limit of 1, the tap on row 3 fills the selection, so the other two pictures are
        // at the limit and must say so in their descriptions.
        OpenAlbum album(m_host, R"({"maxCount":1})");
        QVERIFY(album.waitForCells(5));
        album.tapCell(3);
        QVERIFY(waitUntil([&] { return album.checked(3); }));

        QCOMPARE(tappablesWithoutRoleOrName(&m_host.window), QStringList());
        std::vector<AccessibleNode> tree = accessibilityTree(&m_host.window);
        QStringList lines = describeTree(tree);
        lines.removeFirst(); // the window
        // The spoken position counts pictures, not cells: row 3 is announced as the second of
        // three.
        QCOMPARE(lines, (QStringList{u"Pane 全部相片"_qs, u"Button 取消"_qs, u"Button 全部相片，打开相册列表"_qs,
                                     u"Button 下一步"_qs, u"Button 本地相机"_qs, u"Button AI相机"_qs,
                                     u"CheckBox 第 1 张照片，共 3 张 [unchecked]"_qs,
                                     u"CheckBox 第 2 张照片，共 3 张 [checked]"_qs,
                                     u"CheckBox 第 3 张照片，共 3 张 [unchecked]"_qs}));
        const AccessibleNode *full = nodeNamed(tree, u"第 1 张照片，共 3 张"_qs);
        QCOMPARE(QAccessible::queryAccessibleInterface(full->object)->text(QAccessible::Description),
                 u"已选满，不能再选"_qs);

        // A screen reader's press on the selected tile deselects it, as a tap does.
        QAccessibleInterface *selected = QAccessible::queryAccessibleInterface(nodeNamed(tree, u"第 2 张照片，共 3 张"_qs)->object);
        // An accessible object may offer no action interface, so this is checked before it is
        // used.
        QVERIFY(selected->actionInterface());
        selected->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(waitUntil([&] { return !album.checked(3); }));
        QVERIFY(album.model()->selectedList().isEmpty());

        // The directory list: rows with name and count; the shade around it is not announced.
        album.tap(album.item("albumTitle"));
        QVERIFY(waitUntil([&] { return shown(album.item("albumPopWindow")); }));
        // The tree is a temporary that ends with this expression, so the returned pointer is only
        // tested here; the tree is built again below for further use.
        QVERIFY(waitUntil([&] { return nodeNamed(accessibilityTree(&m_host.window), u"Camera (2)"_qs); }));
        QCOMPARE(tappablesWithoutRoleOrName(&m_host.window), QStringList());
        tree = accessibilityTree(&m_host.window);
        // The title button's name follows the state of the list: it offers to close the list while
        // open and to open it once closed.
        QVERIFY(nodeNamed(tree, u"全部相片，收起相册列表"_qs));
        QCOMPARE(nodeNamed(tree, u"全部相片 (3)"_qs)->role, QAccessible::ListItem);
        QCOMPARE(nodeNamed(tree, u"Camera (2)"_qs)->role, QAccessible::ListItem);
        // Only the window itself, at depth 0, may lack a name.
        for (const AccessibleNode &node : tree)
            QVERIFY2(node.depth == 0 || !node.name.isEmpty(), qPrintable(roleName(node.role)));

        // Choosing a directory makes it the page's title, which the host is offered.
        m_host.titles.clear();
        QAccessible::queryAccessibleInterface(nodeNamed(tree, u"Camera (2)"_qs)->object)
            ->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The recorded titles were cleared just before, so this demands exactly one new title.
        QVERIFY(waitUntil([&] { return m_host.titles == QStringList{u"Camera"_qs}; }));
        QVERIFY(nodeNamed(accessibilityTree(&m_host.window), u"Camera，打开相册列表"_qs));
    }

    // The unselected mark is an outlined grey circle: its inside shows the picture unshaded.
    void uncheckedMarkIsAnOutline()
    {
        PictureFiles files(1);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, files.pictures()}});
        OpenAlbum album(m_host, "{}");
        QVERIFY(album.waitForCells(3));
        QQuickItem *picture = named(album.cell(2), "picture");
        // The picture must be loaded before the grab, or the reference pixel would not show it.
        QVERIFY(waitUntil([&] { return picture->property("status").toInt() == 1; }));
        QQuickItem *mark = named(album.cell(2), "checkMark");
        const QImage shot = m_host.window.grabWindow();
        // Scales grid units to the item's size: in a mark 48 wide, (12, 7) becomes (24, 14).
        const auto at = [&](qreal gx, qreal gy) { // a point of the mark's 24-unit grid
            return QColor(shot.pixel(mark->mapToScene(QPointF(gx, gy) * mark->width() / 24).toPoint()));
        };
        // Reference colour from the same grab, 8 units in from the picture's lower left corner.
        const QColor pictureColor(shot.pixel(picture->mapToScene(QPointF(8, picture->height() - 8)).toPoint()));
        const auto near = [](const QColor &a, const QColor &b, int tolerance) {
            return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
                   && std::abs(a.blue() - b.blue()) <= tolerance;
        };
        // The point (12, 7) lies inside the circle, 5 units above its centre, and may differ by 6
        // per channel. The point (2, 12) lies on the ring at the left; its tolerance of 24 leaves
        // room for a thin line blending with the picture.
        QVERIFY2(near(at(12, 7), pictureColor, 6), qPrintable(at(12, 7).name() + u" vs "_qs + pictureColor.name()));
        QVERIFY2(near(at(2, 12), QColor(0x9E, 0x9E, 0x9E), 24), qPrintable(at(2, 12).name()));
    }
};

// Supplies main() with the application object. The moc include after it is needed because a class
// with Q_OBJECT is defined in a source file instead of a header.
QTEST_MAIN(TestAlbumPage)
#include "tst_album_page.moc"
