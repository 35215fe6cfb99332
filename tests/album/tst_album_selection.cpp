// The album's whole selection reaches the host through the public calls alone: the listener
// runs just before closeContainer, whose popped text stays what it was.
#include "tests/album/AlbumScreen.h"

#include <plivet/Plivet.h>

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace plivet;
using namespace plivet::test;

namespace {

// The scripted answer to scan_image_picker is a map with the picture list under this key; both
// tests fill it.
const QString kAll = u"IsVessikAlbumAllImages"_qs;

// Records, in order, what the module hands the host: "selection ID [paths]" and "close ID result".
class SelectionHost : public HostBridge
{
public:
    // The listener lambdas and closeContainer append to this one list, so a single comparison
    // checks what was handed over, how often, and that the selection comes before the close.
    QStringList events;
    QQuickWindow window;
    bool releaseInListener = false;

    // Naming no start page leaves it to the tests to open their pages with openPage under IDs they
    // choose.
    void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) override { answer(std::nullopt); }
    void showContainer(QQuickItem *container, const QString &, const QString &) override
    {
        // The size is copied once and not bound to the window, so initTestCase resizes the window
        // before a page is opened.
        container->setParentItem(window.contentItem());
        container->setSize(window.size());
    }
    // Recording the request without releasing the page is deliberate: the steps that follow a
    // close still find a live page to tap. An absent result is written as "null", which keeps it
    // apart from an empty one: 取消 in page sel1 must give "close sel1 " and not "close sel1 null".
    void closeContainer(const QString &uniqueId, const QString &, const Params &, const std::optional<QString> &result) override
    {
        events << u"close %1 %2"_qs.arg(uniqueId, result.value_or(u"null"_qs));
    }
};

} // namespace

class TestAlbumSelection : public QObject
{
    Q_OBJECT

    SelectionHost m_host;
    QTemporaryDir m_dir;
    QStringList m_files;

private Q_SLOTS:
    void initTestCase()
    {
        // A picture that cannot be written fails initTestCase, and Qt Test then skips the test
        // functions. The hues 0, 50, 100 and 150 make the four images differ.
        for (int i = 0; i < 4; ++i) {
            QImage image(40, 30, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 50, 150, 200));
            m_files << m_dir.filePath(u"p%1.jpg"_qs.arg(i));
            QVERIFY(image.save(m_files.last(), "JPEG"));
        }
        // The host has to be in place before plivet::main(), which asks it for the start page.
        setHostBridge(&m_host);
        Platform::setAndroid(false);
        m_host.window.resize(360, 640);
        m_host.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_host.window));
        plivet::main();
    }
    void cleanupTestCase()
    {
        // The last listener captures this and the host is a member of this object, so both are
        // withdrawn before the object is destroyed.
        setAlbumSelectionListener({});
        setHostBridge(nullptr);
        collectFreedPages();
    }

    // Steps: "tap N" taps picture N (cells 0 and 1 are the cameras), "camera" the native
    // camera, "next" 下一步, "cancel" 取消, "back" the system back, "wait" until the page asked
    // to close. In `expected`, "pN" stands for picture N's path. Once the page asked to close,
    // further taps and backs change nothing: the listener hears once, the first result stands.
    void handsOverTheWholeSelection_data()
    {
        // The names in `expected` and `result` go through the same translation to paths, so a row
        // can name a picture before its temporary path is known.
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("result");
        QTest::newRow("取消 hands over nothing") << QByteArray(R"({"maxCount":9})") << QStringList{u"tap 1"_qs, u"cancel"_qs}
                                                << QStringList{} << u""_qs;
        // The two pre-selected paths keep their given order, b before a, and the taps follow as 3,
        // then 0. The close result is the first entry of the whole list, here a path that was
        // never tapped.
        QTest::newRow("下一步 in choice order, the pre-selection first")
            << QByteArray(R"({"maxCount":9,"selectedPath":["/before/b.jpg","/before/a.jpg"]})")
            << QStringList{u"tap 3"_qs, u"tap 0"_qs, u"next"_qs}
            << QStringList{u"/before/b.jpg"_qs, u"/before/a.jpg"_qs, u"p3"_qs, u"p0"_qs} << u"/before/b.jpg"_qs;
        // The choice runs [2], [2, 1], [1], [1, 0]: the second tap on picture 2 removes it,
        // picture 1 moves to the front and so becomes the result.
        QTest::newRow("a picture taken back drops out") << QByteArray(R"({"maxCount":3})")
                                                        << QStringList{u"tap 2"_qs, u"tap 1"_qs, u"tap 2"_qs, u"tap 0"_qs, u"next"_qs}
                                                        << QStringList{u"p1"_qs, u"p0"_qs} << u"p1"_qs;
        QTest::newRow("下一步 with nothing chosen") << QByteArray("{}") << QStringList{u"next"_qs} << QStringList{} << u""_qs;
        // Picture 2 is chosen when the camera is tapped, yet it must appear neither in the
        // selection nor as the result.
        QTest::newRow("the camera hands over its photo alone") << QByteArray(R"({"maxCount":9})")
                                                               << QStringList{u"tap 2"_qs, u"camera"_qs}
                                                               << QStringList{u"photo"_qs} << u"photo"_qs;
        QTest::newRow("下一步, then back, 取消, 下一步: the first close counts")
            << QByteArray(R"({"maxCount":9})") << QStringList{u"tap 1"_qs, u"next"_qs, u"back"_qs, u"cancel"_qs, u"next"_qs}
            << QStringList{u"p1"_qs} << u"p1"_qs;
        QTest::newRow("取消, then 下一步 and back") << QByteArray(R"({"maxCount":9})")
                                                 << QStringList{u"tap 1"_qs, u"cancel"_qs, u"next"_qs, u"back"_qs}
                                                 << QStringList{} << u""_qs;
        QTest::newRow("the system back, then 下一步") << QByteArray(R"({"maxCount":9})")
                                                   << QStringList{u"tap 1"_qs, u"back"_qs, u"next"_qs} << QStringList{} << u""_qs;
        // The "wait" lets the photo's selection and close be recorded before 取消 is tapped. Without
        // it the row would not settle which of the two came first.
        QTest::newRow("a camera photo, then 取消 and back") << QByteArray(R"({"maxCount":9})")
                                                         << QStringList{u"camera"_qs, u"wait"_qs, u"cancel"_qs, u"back"_qs}
                                                         << QStringList{u"photo"_qs} << u"photo"_qs;
    }
    // Each row scripts the native answers, opens a fresh page, plays the steps and compares the
    // complete event list, so a missing, extra or swapped event fails the row.
    void handsOverTheWholeSelection()
    {
        QFETCH(QByteArray, params);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(QString, result);
        const QString photo = m_dir.filePath(u"photo.jpg"_qs);
        // "photo" must be tested before the 'p' prefix: it also starts with p, and "hoto" converts
        // to 0, which would give picture 0's path. Names such as "/before/b.jpg", and the empty
        // result, pass through unchanged.
        const auto path = [&](const QString &name) {
            return name == u"photo" ? photo : name.startsWith(u'p') ? m_files[name.mid(1).toInt()] : name;
        };
        ScriptedMediaHost native;
        List pictures;
        for (const QString &file : std::as_const(m_files))
            pictures.push_back(picture(file, file));
        // Both answers are scripted before openPage, so they are ready whenever the page asks for
        // them.
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, pictures}});
        native.answerValue(u"native_camera"_qs, photo);
        setAlbumSelectionListener([this](const QString &uniqueId, const QStringList &paths) {
            m_host.events << u"selection %1 [%2]"_qs.arg(uniqueId, paths.join(u", "_qs));
        });
        // The host is shared by all rows, so events of the row before would otherwise count
        // towards this one.
        m_host.events.clear();

        // The counter lives across rows, giving sel1, sel2 and so on. An event that belongs to
        // another row's page would carry the wrong ID and fail the comparison.
        static int id = 0;
        const QString uniqueId = u"sel%1"_qs.arg(++id);
        QQuickItem *page = openPage(u"album"_qs, std::make_shared<Json>(Json::parse(params.toStdString())), uniqueId);
        QVERIFY(page);
        // Two camera cells and four pictures fill cells 0 to 5, so finding cell 5 shows that the
        // last picture has its cell before the steps start.
        QVERIFY(albumCell(page, 5));
        for (const QString &step : std::as_const(steps)) {
            // The text after "tap " is the picture number, and adding 2 skips the camera cells:
            // "tap 3" taps cell 5. Back must answer WillClose even when the page has already asked
            // to close. A step that matches none of the names ends in the last branch and taps 取消,
            // so a misspelt step does not fail by itself.
            if (step.startsWith(u"tap "))
                tap(albumCell(page, step.mid(4).toInt() + 2));
            else if (step == u"camera")
                tap(albumCell(page, 0));
            else if (step == u"back")
                QCOMPARE(handleBack(uniqueId), BackResult::WillClose);
            else if (step == u"wait")
                QVERIFY(waitUntil([&] { return m_host.events.size() >= 2; }));
            else
                tap(page->findChild<QQuickItem *>(step == u"next" ? u"albumNext"_qs : u"albumCancel"_qs));
        }
        // Two events are a full hand-over, one selection and one close.
        QVERIFY(waitUntil([&] { return m_host.events.size() >= 2; }));
        QTest::qWait(50); // a second close would have come by now
        QStringList paths;
        for (const QString &name : std::as_const(expected))
            paths << path(name);
        // Comparing whole lists also catches a third event. With nothing chosen the selection line
        // ends in empty brackets, as in "selection sel1 []".
        QCOMPARE(m_host.events, (QStringList{u"selection %1 [%2]"_qs.arg(uniqueId, paths.join(u", "_qs)),
                                             u"close %1 %2"_qs.arg(uniqueId, path(result))}));
        // The host never releases a page on its own, so the test does it here.
        releaseContainer(uniqueId);
    }

    // Without a listener the page closes as before; a listener that releases the page itself
    // gets no close request after it, and an empty listener is none.
    void listenerIsOptionalAndMayReleaseThePage()
    {
        ScriptedMediaHost native;
        // The scan is answered twice because this test opens two pages.
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, List{picture(m_files[0], m_files[0])}}});
        native.answerValue(u"scan_image_picker"_qs, Map{{kAll, List{picture(m_files[0], m_files[0])}}});
        setAlbumSelectionListener({});
        m_host.events.clear();
        QQuickItem *page = openPage(u"album"_qs, std::make_shared<Json>(Json::object()), u"plain"_qs);
        QVERIFY(albumCell(page, 2));
        // Cell 2 is the first one after the cameras and so the only picture scanned.
        tap(albumCell(page, 2));
        tap(page->findChild<QQuickItem *>(u"albumNext"_qs));
        QCOMPARE(m_host.events, QStringList{u"close plain %1"_qs.arg(m_files[0])});
        releaseContainer(u"plain"_qs);

        // The event is noted before the release, and the release happens while the page is still
        // handling the tap on 取消. The page must then notice that it is gone and skip its close
        // request.
        setAlbumSelectionListener([this](const QString &uniqueId, const QStringList &paths) {
            m_host.events << u"selection %1 %2"_qs.arg(uniqueId).arg(paths.size());
            releaseContainer(uniqueId);
        });
        m_host.events.clear();
        page = openPage(u"album"_qs, std::make_shared<Json>(Json::object()), u"self"_qs);
        QVERIFY(albumCell(page, 2));
        tap(page->findChild<QQuickItem *>(u"albumCancel"_qs));
        // Running the event loop gives a queued close request the chance to show up before the
        // list is compared.
        processEvents();
        // The count is 0 because 取消 hands over nothing, and no "close self" may follow.
        QCOMPARE(m_host.events, QStringList{u"selection self 0"_qs});
    }

};

QTEST_MAIN(TestAlbumSelection)
#include "tst_album_selection.moc"
