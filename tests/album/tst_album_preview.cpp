// The full-screen preview of the album page: opened by a press-and-hold on a picture or a
// screen reader's "预览", swiped through in grid order, selecting by the grid tap's rules, and
// closed by its back control or the host's back, with the grid as it was left.
#include "tests/album/AlbumScreen.h"

#include "album/page/AlbumModel.h"
#include "album/page/AlbumPage.h"
#include "app/PageRegistry.h"
#include <plivet/Platform.h>
#include "tests/support/AccessibilityWalk.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace plivet;
using namespace plivet::test;

namespace {

const QString kAll = u"IsVessikAlbumAllImages"_qs;

// Real pictures, wide and tall by turns (picture i is 400 × 300 when i is even, else 300 × 400).
QSize wideOrTall(int i)
{
    return i % 2 ? QSize(300, 400) : QSize(400, 300);
}

// The album page with its preview's gestures.
struct Album : OpenAlbum
{
    using OpenAlbum::OpenAlbum;

    void hold(QQuickItem *item) const
    {
        QVERIFY(item);
        QTest::mousePress(&host.window, Qt::LeftButton, {}, centre(item));
        QTest::qWait(1000);
        QTest::mouseRelease(&host.window, Qt::LeftButton, {}, centre(item));
        processEvents();
    }
    // A finger's swipe across the pager, `dx` to the right.
    void swipe(int dx) const
    {
        const QPoint from(180 - dx / 2, 320);
        QTest::mousePress(&host.window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) {
            QTest::qWait(16);
            QTest::mouseMove(&host.window, from + QPoint(dx * i / 12, 0));
        }
        QTest::mouseRelease(&host.window, Qt::LeftButton, {}, from + QPoint(dx, 0));
        waitUntil([&] { return !item("previewPager")->property("moving").toBool(); });
        processEvents();
    }
    // The picture the pager shows now.
    [[nodiscard]] QQuickItem *shownPicture() const
    {
        QQuickItem *pager = item("previewPager");
        const auto current = pager ? pager->property("currentItem").value<QQuickItem *>() : nullptr;
        return named(current, "previewPicture");
    }
};

} // namespace

class TestAlbumPreview : public QObject
{
    Q_OBJECT

    RecordingHost m_host;

private Q_SLOTS:
    void initTestCase() { showAlbumHost(m_host); }
    void cleanupTestCase() { closeAlbumHost(); }

    // A press-and-hold on a picture opens it at the screen's size in its own proportions with
    // "N/M"; a swipe moves in grid order and stops at the ends; back (the control, or the host's
    // back through the page) returns to the grid scrolled as it was, the selection unchanged.
    void holdOpensSwipesAndGoesBack()
    {
        PictureFiles pictures(30, wideOrTall);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, pictures.wholeList());
        Album album(m_host, R"({"maxCount":9})");
        QVERIFY(album.cell(5));
        QVERIFY(!album.page()->handleBack()); // nothing open: the host's back is the page's to close
        album.hold(album.cell(0)); // a camera tile has no preview
        QVERIFY(!album.preview()->isOpen());
        album.gridView()->setProperty("contentY", 250.0);
        album.tap(album.cell(8)); // picture 6 chosen, by a plain tap
        QVERIFY(album.checked(8));

        album.hold(album.cell(9)); // picture 7
        QVERIFY(waitUntil([&] { return shown(album.item("albumPreview")) && album.shownPicture(); }));
        QCOMPARE(album.page()->model()->selectedList(), QStringList{pictures.files[6]}); // the hold was no tap
        QCOMPARE(album.item("previewPosition")->property("text").toString(), u"8/30"_qs);
        QQuickItem *picture = album.shownPicture();
        QCOMPARE(picture->property("source").toUrl(), QUrl::fromLocalFile(pictures.files[7]));
        QVERIFY(waitUntil([&] { return picture->property("status").toInt() == 1; }));
        // Decoded for the screen, not the tile, and drawn whole in its 3:4 proportions, centred.
        QCOMPARE(picture->property("sourceSize").toSize(), QSize(360, 640));
        QVERIFY(picture->property("implicitWidth").toReal() >= 360 && picture->property("implicitHeight").toReal() >= 480);
        QCOMPARE(picture->property("paintedWidth").toReal(), 360.0);
        QCOMPARE(picture->property("paintedHeight").toReal(), 480.0);
        QCOMPARE(picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2)), QPointF(180, 320));
        QVERIFY(!shown(album.gridView()));

        album.swipe(-220);
        QCOMPARE(album.preview()->index(), 8);
        QCOMPARE(album.item("previewPosition")->property("text").toString(), u"9/30"_qs);
        QCOMPARE(album.shownPicture()->property("source").toUrl(), QUrl::fromLocalFile(pictures.files[8]));
        album.swipe(220);
        album.swipe(220);
        QCOMPARE(album.item("previewPosition")->property("text").toString(), u"7/30"_qs);
        QVERIFY(album.preview()->selected()); // picture 6 carries its mark here too
        QVERIFY(named(album.root(), "previewCheckMark")->property("checked").toBool());

        album.tap(album.item("previewBack"));
        QVERIFY(!album.preview()->isOpen());
        QVERIFY(waitUntil([&] { return shown(album.gridView()); }));
        QCOMPARE(album.gridView()->property("contentY").toReal(), 250.0);
        QCOMPARE(album.page()->model()->selectedList(), QStringList{pictures.files[6]});

        album.page()->state()->previewCell(2 + 2);
        QVERIFY(waitUntil([&] { return album.shownPicture(); }));
        album.page()->state()->previewCell(29 + 2); // the view follows the state, wherever it goes
        QVERIFY(waitUntil([&] {
            return album.shownPicture()->property("source").toUrl() == QUrl::fromLocalFile(pictures.files[29]);
        }));
        album.swipe(-220); // the last picture: nothing after it
        QCOMPARE(album.item("previewPosition")->property("text").toString(), u"30/30"_qs);
        QVERIFY(album.page()->handleBack());
        QVERIFY(!album.preview()->isOpen());
        QVERIFY(!album.page()->handleBack());
        QVERIFY(m_host.closes.isEmpty());
    }

    // The select control is a tap on the shown picture's grid cell: the same limit toast, the
    // same marks in the grid afterwards; "下一步" closes as the grid's does.
    void selectFollowsTheGridRules()
    {
        PictureFiles pictures(4, wideOrTall);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, pictures.wholeList());
        m_host.closes.clear();
        Album album(m_host, R"({"maxCount":1})");
        album.hold(album.cell(3)); // picture 1
        QVERIFY(waitUntil([&] { return album.shownPicture(); }));
        album.tap(album.item("previewSelect"));
        QVERIFY(album.preview()->selected());
        album.swipe(-220);
        QVERIFY(!album.preview()->selected());
        album.tap(album.item("previewSelect"));
        QVERIFY(waitUntil([&] { return album.toasts().contains(u"最多选择1张图片"_qs); }));
        QVERIFY(!album.preview()->selected());
        album.swipe(220);
        album.tap(album.item("previewSelect")); // taken back ...
        album.tap(album.item("previewSelect")); // ... and chosen again
        QCOMPARE(album.page()->model()->selectedList(), QStringList{pictures.files[1]});
        album.tap(album.item("previewBack"));
        QVERIFY(album.checked(3) && !album.checked(4));

        album.hold(album.cell(5));
        QVERIFY(waitUntil([&] { return album.shownPicture(); }));
        album.tap(album.item("previewNext"));
        QVERIFY(waitUntil([&] { return !m_host.closes.isEmpty(); }));
        QCOMPARE(m_host.closes, QList<std::optional<QString>>{pictures.files[1]});
    }

    // Screen readers: a picture tile offers "预览", which opens the same preview; its controls
    // all have names and roles, the position is a heading, and the select control a check box.
    void screenReaderPreviews()
    {
        PictureFiles pictures(3, wideOrTall);
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, pictures.wholeList());
        Album album(m_host, "{}");
        QVERIFY(album.cell(4));
        std::vector<AccessibleNode> tree = accessibilityTree(&m_host.window);
        QAccessibleInterface *camera = QAccessible::queryAccessibleInterface(nodeNamed(tree, u"本地相机"_qs)->object);
        QVERIFY(!camera->actionInterface()->actionNames().contains(u"预览"_qs));
        QAccessibleInterface *tile = QAccessible::queryAccessibleInterface(nodeNamed(tree, u"第 2 张照片，共 3 张"_qs)->object);
        QVERIFY(tile->actionInterface()->actionNames().contains(u"预览"_qs));
        QCOMPARE(tile->role(), QAccessible::CheckBox);
        tile->actionInterface()->doAction(u"预览"_qs);
        QVERIFY(waitUntil([&] { return album.shownPicture(); }));
        QCOMPARE(album.preview()->index(), 1);

        QCOMPARE(tappablesWithoutRoleOrName(&m_host.window), QStringList());
        tree = accessibilityTree(&m_host.window);
        const QStringList lines = describeTree(tree);
        for (const QString &expected : {u"Button 返回"_qs, u"Heading 2/3"_qs, u"CheckBox 选择 [unchecked]"_qs,
                                        u"Button 下一步"_qs, u"Graphic 第 2 张照片，共 3 张"_qs})
            QVERIFY2(lines.contains(expected), qPrintable(lines.join(u" | "_qs)));
        QVERIFY2(!lines.contains(u"Button 本地相机"_qs), "the grid beneath is hidden from screen readers");
        QAccessibleInterface *select = QAccessible::queryAccessibleInterface(nodeNamed(tree, u"选择"_qs)->object);
        select->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(waitUntil([&] { return album.preview()->selected(); }));
        QVERIFY(nodeNamed(accessibilityTree(&m_host.window), u"选择"_qs)->state.checked);
    }

    // Opening at the end of a long directory makes only the pages around the one shown (the
    // current one, a neighbour loading ahead, a few kept for reuse).
    void opensFarInALongListWithFewPages()
    {
        PictureFiles pictures(2, wideOrTall);
        ScriptedMediaHost native;
        List list;
        for (int i = 0; i < 5000; ++i) {
            const QString link = pictures.dir.filePath(u"link%1.jpg"_qs.arg(i));
            QVERIFY(QFile::link(pictures.files[i % 2], link));
            list.push_back(picture(link, link));
        }
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, list}});
        Album album(m_host, "{}");
        QVERIFY(album.cell(4));
        album.page()->state()->previewCell(4999 + 2);
        QVERIFY(waitUntil([&] { return album.shownPicture(); }));
        QCOMPARE(album.item("previewPosition")->property("text").toString(), u"5000/5000"_qs);
        const auto content = album.item("previewPager")->property("contentItem").value<QQuickItem *>();
        QVERIFY2(content->childItems().size() < 10, qPrintable(QString::number(content->childItems().size())));
    }
};

QTEST_MAIN(TestAlbumPreview)
#include "tst_album_preview.moc"
