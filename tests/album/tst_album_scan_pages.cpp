// The album with a native half that answers the scan in pages and tells the app's access to the
// pictures: the grid grows while the user selects, scrolls and previews; a page that never comes
// leaves the pictures so far and says so; limited and refused access show their bar and state
// and ask the host for its screens; numbered marks on request. All through the channel's bytes.
#include "tests/album/AlbumScreen.h"

#include "album/page/AlbumDirModel.h"
#include "album/page/AlbumGridModel.h"
#include "album/page/AlbumModel.h"
#include "album/page/AlbumPage.h"

#include <QTest>

using namespace plivet;
using namespace plivet::test;

namespace {

int toInt(const ChannelValue *value)
{
    return value ? int(value->toInt64()) : -1;
}

QString toText(const ChannelValue *value)
{
    return value && value->asString() ? *value->asString() : QString();
}

struct Album : OpenAlbum
{
    using OpenAlbum::OpenAlbum;

    [[nodiscard]] QQuickItem *mark(int row) const { return named(cell(row), "checkMark"); }
    [[nodiscard]] QString noticeText() const
    {
        return onScreen(item("albumNotice")) ? item("albumNoticeText")->property("text").toString() : QString();
    }
    [[nodiscard]] QStringList dirLabels() const
    {
        QStringList labels;
        AlbumDirModel *dirs = state()->dirs();
        for (int row = 0; row < dirs->rowCount(); ++row)
            labels << dirs->data(dirs->index(row), AlbumDirModel::LabelRole).toString();
        return labels;
    }
    [[nodiscard]] bool toastShown() const
    {
        for (QQuickItem *item : container->overlay()->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickText") && item->isVisible() && !item->property("text").toString().isEmpty())
                return true;
        }
        return false;
    }
};

} // namespace

class TestAlbumScanPages : public QObject
{
    Q_OBJECT

    RecordingHost m_host;

private Q_SLOTS:
    void initTestCase() { showAlbumHost(m_host); }
    void cleanupTestCase() { closeAlbumHost(); }

    // The first page shows at once; while the next is on its way the user selects, scrolls and
    // opens the preview; the page then grows the grid and the folders without moving any of it.
    void pagesGrowTheGridWhileTheUserWorks()
    {
        PictureFiles files(40);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, scanPage(files.page(0, 20, 100), true, u"scan-7"_qs));
        native.hold(u"scan_image_page"_qs);
        Album album(m_host, R"({"maxCount":9})");

        QVERIFY(waitUntil([&] { return album.cellCount() == 22 && onScreen(album.gridView()); }));
        const ChannelValue request = native.arguments(u"scan_image_picker"_qs);
        QCOMPARE(toText(request.value(u"containerId")), album.container->uniqueId());
        QCOMPARE(toInt(request.value(u"pageSize")), AlbumModel::kFirstPageSize);
        QVERIFY(waitUntil([&] { return native.requests().contains(u"scan_image_page"_qs); }));
        const ChannelValue next = native.arguments(u"scan_image_page"_qs);
        QCOMPARE(toText(next.value(u"scan")), u"scan-7"_qs);
        QCOMPARE(toText(next.value(u"containerId")), album.container->uniqueId());
        QCOMPARE(toInt(next.value(u"pageSize")), AlbumModel::kLaterPageSize);

        album.tap(album.cell(2 + 3));             // picture 3
        QCOMPARE(album.model()->selectedList(), QStringList{files.files[3]});
        album.gridView()->setProperty("contentY", 120);
        album.state()->changPopState();
        QVERIFY(waitUntil([&] { return album.dirLabels() == QStringList{u"全部相片 (20)"_qs, u"Camera (10)"_qs}; }));
        album.state()->changPopState();
        album.state()->previewCell(2 + 5);
        QVERIFY(album.state()->preview()->isOpen());
        QCOMPARE(album.state()->preview()->position(), u"6/20"_qs);

        // Odd pictures from 20 on are in a folder the first page did not have.
        native.release(u"scan_image_page"_qs, scanPage(files.page(20, 40, 20), false));
        QVERIFY(waitUntil([&] { return album.cellCount() == 42; }));
        QCOMPARE(album.state()->preview()->isOpen(), true);
        QCOMPARE(album.state()->preview()->position(), u"6/40"_qs);
        QCOMPARE(album.gridView()->property("contentY").toReal(), 120.0);
        QCOMPARE(album.model()->selectedList(), QStringList{files.files[3]});
        album.state()->closePreview();
        QVERIFY(album.mark(2 + 3)->property("checked").toBool());
        QCOMPARE(album.dirLabels(), QStringList()); // the pop-up is closed
        album.state()->changPopState();
        QVERIFY(waitUntil([&] {
            return album.dirLabels() == QStringList{u"全部相片 (40)"_qs, u"Camera (20)"_qs, u"Screens (10)"_qs};
        }));
        QCOMPARE(album.noticeText(), QString());
        QCOMPARE(native.requests().count(u"scan_image_page"_qs), 1);

        // The new folder's pictures are where their page put them.
        album.state()->selectDir(2);
        QVERIFY(waitUntil([&] { return album.cellCount() == 12; }));
        const ScanImageItem first = album.model()->albumLive().value()->at(0);
        QCOMPARE(first.path.value_or(QString()), files.files[21]);
        QCOMPARE(first.realPath.value_or(QString()), files.files[21]); // realPath left out: the path
    }

    // No next page within the time-out: the pictures so far stay, a bar says not all were read;
    // the page that comes late is dropped; the bar's control scans again.
    void aPageThatNeverComes()
    {
        PictureFiles files(12);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, scanPage(files.page(0, 6), true));
        native.hold(u"scan_image_page"_qs);
        Album album(m_host, R"({"maxCount":9})");
        album.model()->setPageTimeout(150);

        QVERIFY(waitUntil([&] { return album.cellCount() == 8; }));
        album.tap(album.cell(2 + 1));
        QVERIFY(waitUntil([&] { return album.noticeText() == u"部分照片没有读取出来"_qs; }));
        QCOMPARE(album.cellCount(), 8);
        QCOMPARE(findItem(album.item("albumNotice"), "albumNoticeAction")->property("name").toString(), u"重试"_qs);

        native.release(u"scan_image_page"_qs, scanPage(files.page(6, 12), false));
        processEvents();
        QCOMPARE(album.cellCount(), 8);

        native.answerValue(u"scan_image_picker"_qs, files.wholeList({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        album.tap(findItem(album.item("albumNotice"), "albumNoticeAction"));
        QVERIFY(waitUntil([&] { return album.cellCount() == 14; }));
        QCOMPARE(native.requests().count(u"scan_image_picker"_qs), 2);
        QCOMPARE(album.noticeText(), QString());
        QCOMPARE(album.model()->selectedList(), QStringList{files.files[1]});
    }

    // A native half from before pages and access states: the whole list, no bar, nothing asked
    // for but the scan.
    void anOlderWholeListAnswer()
    {
        PictureFiles files(5);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, files.wholeList({0, 1, 2, 3, 4}));
        Album album(m_host, R"({"maxCount":9})");
        QVERIFY(waitUntil([&] { return album.cellCount() == 7 && onScreen(album.gridView()); }));
        processEvents();
        QCOMPARE(native.requests(), QStringList{u"scan_image_picker"_qs});
        QCOMPARE(album.noticeText(), QString());
        QVERIFY(!onScreen(album.item("albumDenied")));
        QVERIFY(!album.toastShown());
        QCOMPARE(album.model()->scanProgress(), AlbumModel::ScanProgress::Complete);
    }

    // Limited: the bar asks the host to show the system's choice again; the album then scans
    // again and keeps selected what the new scan still has.
    void limitedAccessReselectsAndRescans()
    {
        PictureFiles files(4);
        ScriptedMediaHost native;
        native.serveAccess(u"limited"_qs);
        native.answerValue(u"scan_image_picker"_qs, files.wholeList({0, 1, 2}));
        Album album(m_host, R"({"maxCount":9})");
        QVERIFY(waitUntil([&] { return album.cellCount() == 5 && album.noticeText() == u"你只允许访问部分照片"_qs; }));
        QCOMPARE(toText(native.arguments(u"listen access"_qs).value(u"containerId")), album.container->uniqueId());
        QQuickItem *action = findItem(album.item("albumNotice"), "albumNoticeAction");
        QCOMPARE(action->property("name").toString(), u"选择更多照片"_qs);
        // The grid starts below the bar.
        QVERIFY(album.gridView()->mapToScene({0, 0}).y() >= album.item("albumNotice")->mapToScene({0, 0}).y()
                                                               + album.item("albumNotice")->height());

        album.tap(album.cell(2 + 0));
        album.tap(album.cell(2 + 2));
        QCOMPARE(album.model()->selectedList(), (QStringList{files.files[0], files.files[2]}));

        native.answerValue(u"show_image_selection"_qs, {});
        native.answerValue(u"scan_image_picker"_qs, files.wholeList({1, 2, 3})); // picture 0 is no longer shared
        album.tap(action);
        QVERIFY(waitUntil([&] { return native.requests().count(u"scan_image_picker"_qs) == 2; }));
        QCOMPARE(toText(native.arguments(u"show_image_selection"_qs).value(u"containerId")), album.container->uniqueId());
        QVERIFY(waitUntil([&] { return album.model()->selectedList() == QStringList{files.files[2]}; }));
        QVERIFY(waitUntil([&] { return album.mark(2 + 1)->property("checked").toBool(); }));

        // The user allows everything: no bar, and the album scans again.
        native.answerValue(u"scan_image_picker"_qs, files.wholeList({0, 1, 2, 3}));
        native.sendAccess(u"full"_qs);
        QVERIFY(waitUntil([&] { return album.cellCount() == 6; }));
        QCOMPARE(album.noticeText(), QString());
    }

    // A scan again that comes in pages keeps chosen what any of its pages has, and what the user
    // chose while it ran; the rest goes once the last page is in.
    void aRescanInPagesKeepsWhatItsPagesHave()
    {
        PictureFiles files(8);
        ScriptedMediaHost native;
        native.serveAccess(u"limited"_qs);
        native.answerValue(u"scan_image_picker"_qs, files.wholeList());
        Album album(m_host, R"({"maxCount":9})");
        QVERIFY(album.waitForCells(10));
        for (int picture : {1, 5, 6})
            album.tapCell(2 + picture);
        QCOMPARE(album.model()->selectedList(), (QStringList{files.files[1], files.files[5], files.files[6]}));

        native.answerValue(u"show_image_selection"_qs, {});
        native.answerValue(u"scan_image_picker"_qs, scanPage(files.page(0, 4), true));
        native.hold(u"scan_image_page"_qs);
        album.tap(named(album.item("albumNotice"), "albumNoticeAction"));
        QVERIFY(waitUntil([&] { return native.requests().contains(u"scan_image_page"_qs); }));
        QCOMPARE(album.cellCount(), 6);
        album.tapCell(2 + 2); // chosen from the first page of the new scan
        native.release(u"scan_image_page"_qs,
                       scanPage(List{pagePicture(files.files[4]), pagePicture(files.files[6]), pagePicture(files.files[7])}, false));
        QVERIFY(waitUntil([&] { return album.cellCount() == 9; }));
        QVERIFY(waitUntil([&] {
            return album.model()->selectedList() == QStringList{files.files[1], files.files[6], files.files[2]};
        }));
        QVERIFY(album.checked(2 + 5)); // picture 6, sixth in the new scan
        QVERIFY(!album.checked(2 + 4));
    }

    void refusedAccess_data()
    {
        QTest::addColumn<bool>("byEvent");
        QTest::newRow("the access channel says denied") << true;
        QTest::newRow("the scan is refused with permission_denied") << false;
    }

    // Refused: no grid, a note and a control that asks the host to open the app's settings; no
    // error toast. Access granted later: the album scans and shows the grid.
    void refusedAccess()
    {
        QFETCH(bool, byEvent);
        PictureFiles files(3);
        ScriptedMediaHost native;
        if (byEvent) {
            native.serveAccess(u"denied"_qs);
            native.hold(u"scan_image_picker"_qs);
        } else {
            native.answerError(u"scan_image_picker"_qs, u"permission_denied"_qs, u"refused"_qs);
        }
        Album album(m_host, R"({"maxCount":9})");
        QVERIFY(waitUntil([&] { return onScreen(album.item("albumDenied")); }));
        QCOMPARE(album.item("albumDeniedTitle")->property("text").toString(), u"无法访问相册"_qs);
        QVERIFY(!onScreen(album.gridView()));
        QVERIFY(!onScreen(album.item("albumLoading")));
        QVERIFY(!onScreen(album.item("albumNotice")));
        QVERIFY(!album.toastShown());

        QQuickItem *settings = album.item("albumOpenSettings");
        QCOMPARE(settings->property("name").toString(), u"去设置"_qs);
        native.answerValue(u"open_app_settings"_qs, {});
        album.tap(settings);
        QVERIFY(waitUntil([&] { return native.requests().contains(u"open_app_settings"_qs); }));
        QCOMPARE(toText(native.arguments(u"open_app_settings"_qs).value(u"containerId")), album.container->uniqueId());

        if (!byEvent)
            return; // a native half without the access channel has no way to say it changed
        native.release(u"scan_image_picker"_qs, files.wholeList({})); // a held scan may still answer
        native.answerValue(u"scan_image_picker"_qs, files.wholeList({0, 1, 2}));
        native.sendAccess(u"full"_qs);
        QVERIFY(waitUntil([&] { return album.cellCount() == 5 && onScreen(album.gridView()); }));
        QVERIFY(!onScreen(album.item("albumDenied")));
    }

    void numberedChoices_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<bool>("numbered");
        QTest::newRow("asked for") << QByteArray(R"({"maxCount":9,"numberedChoice":true})") << true;
        QTest::newRow("not asked for") << QByteArray(R"({"maxCount":9})") << false;
    }

    // The marks show the order of choice and renumber when one is removed, in the grid and the
    // preview; without the parameter they are plain ticks.
    void numberedChoices()
    {
        QFETCH(QByteArray, params);
        QFETCH(bool, numbered);
        PictureFiles files(6);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, files.wholeList({0, 1, 2, 3, 4, 5}));
        Album album(m_host, params.constData());
        QVERIFY(waitUntil([&] { return album.cellCount() == 8; }));
        const auto number = [&](int picture) {
            QQuickItem *text = findItem(album.mark(2 + picture), "checkNumber");
            return text && text->isVisible() ? text->property("text").toString() : QString();
        };
        album.tap(album.cell(2 + 4));
        album.tap(album.cell(2 + 1));
        album.tap(album.cell(2 + 3));
        QVERIFY(waitUntil([&] { return album.mark(2 + 3)->property("checked").toBool(); }));
        QCOMPARE(number(4), numbered ? u"1"_qs : QString());
        QCOMPARE(number(1), numbered ? u"2"_qs : QString());
        QCOMPARE(number(3), numbered ? u"3"_qs : QString());
        QCOMPARE(number(0), QString());

        album.tap(album.cell(2 + 4)); // the first choice goes: the others move up
        QVERIFY(waitUntil([&] { return !album.mark(2 + 4)->property("checked").toBool(); }));
        QCOMPARE(number(1), numbered ? u"1"_qs : QString());
        QCOMPARE(number(3), numbered ? u"2"_qs : QString());

        album.state()->previewCell(2 + 3);
        QVERIFY(waitUntil([&] { return onScreen(album.item("previewCheckMark")); }));
        QQuickItem *previewNumber = findItem(album.item("previewCheckMark"), "checkNumber");
        QCOMPARE(previewNumber->isVisible(), numbered);
        if (numbered)
            QCOMPARE(previewNumber->property("text").toString(), u"2"_qs);
        QCOMPARE(album.state()->preview()->choice(), 2);
    }
};

QTEST_MAIN(TestAlbumScanPages)
#include "tst_album_scan_pages.moc"
