/*
 * Drives AlbumModel without any page, against a native side scripted over real channel bytes, and
 * checks what it pushes, prints, asks for and closes with. A test queues or holds the native
 * replies, starts the model through Fresh or Started, then calls the model as the page would.
 * Pushes records what the live data delivers, ConsoleCapture the toasts and prints, and m_host the
 * close requests. Delivery is asynchronous, so a test waits for a push or runs processEvents
 * before it compares. The platform flag is global, and init puts it back before each test and each
 * data row.
 */
#include "tests/album/AlbumTestKit.h"

#include "album/page/AlbumModel.h"
#include "album/repository/AlbumRepository.h"
#include <plivet/Platform.h>
#include "tests/support/ConsoleCapture.h"

#include <QTest>

using namespace plivet;
using namespace plivet::test;

using OptionalCount = std::optional<qint64>;
// QTest keeps the cells of a data table as metatypes, so the column types that Qt does not know by
// itself are declared here.
Q_DECLARE_METATYPE(OptionalCount)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(plivet::ChannelValue)

namespace {

// The key under which a scan lists all pictures; the page shows it under the title 全部相片.
const QString kAll = u"IsVessikAlbumAllImages"_qs;

// Everything a LiveData's one listener receives, in order.
template<class T>
struct Pushes
{
    // An entry without a value is a push too: it is how the live data says "loading" or "closed".
    QList<std::optional<T>> values;
    explicit Pushes(const LiveData<T> &live)
    {
        // The listener holds this, so a Pushes object has to stay where it was built. What was
        // pushed before it began to listen still arrives, which is why tests that subscribe after
        // the scan count the scan's push as well.
        live.stream().listen([this](std::optional<T> v) { values << std::move(v); });
    }
};

// Keeps three cases apart that are easily mixed up: no list at all, a picture without a path, and
// a picture whose path is the empty text.
QStringList paths(const std::optional<AlbumPictureList> &list)
{
    QStringList out;
    if (!list)
        return {u"<no value>"_qs};
    for (const ScanImageItem &item : *list)
        out << item.path.value_or(u"<absent>"_qs);
    return out;
}

// One text per directory as name|cover|count, with - for a missing cover: "Camera|/c/1.jpg|2".
QStringList dirNames(const QList<DirBean> &dirs)
{
    QStringList out;
    for (const DirBean &dir : dirs)
        out << u"%1|%2|%3"_qs.arg(dir.dirName, dir.pic.value_or(u"-"_qs)).arg(dir.picCount);
    return out;
}

// Five pictures in the all-pictures directory; on Android the keys are their realPaths.
ChannelValue fivePictures()
{
    // Paths and realPaths differ on purpose, so a test that compares keys also shows which of the
    // two was used.
    List all;
    for (int i = 0; i < 5; ++i)
        all.push_back(picture(u"/t/%1.jpg"_qs.arg(i), u"/r/%1.jpg"_qs.arg(i)));
    return Map{{kAll, all}};
}

// A model not started yet, beside the scripted native half, with a listener on albumLive.
struct Fresh
{
    // The order matters twice. The native side is built before the model and destroyed after it,
    // so the model finds its messenger throughout; and the tests take the members apart by
    // position as native, context, model, lists.
    ScriptedMediaHost native;
    PlainContext context;
    AlbumModel model;
    Pushes<AlbumPictureList> lists{model.albumLive()};

    explicit Fresh(std::optional<qint64> maxCount = std::nullopt) : model(std::nullopt, maxCount, std::nullopt) {}
    // Kept out of the constructor so that a test can first queue or hold replies and add
    // listeners.
    void start() { model.initScanImages(context.item); }
};

// A model started against the scripted native half, its scan answered and delivered.
struct Started
{
    ScriptedMediaHost native;
    PlainContext context;
    AlbumModel model;

    Started(ChannelValue scan, std::optional<qint64> maxCount = std::nullopt,
            std::optional<QStringList> selected = std::nullopt, std::optional<bool> needCamera = std::nullopt)
        : model(needCamera, maxCount, selected)
    {
        // Queued before the start, because a scan that finds no answer waiting is refused at once
        // as not implemented.
        native.answerValue(u"scan_image_picker"_qs, scan);
        model.initScanImages(context.item);
        // A value in albumLive is the sign that the scan was taken in; even an empty directory
        // gives one.
        waitUntil([this] { return model.albumLive().value().has_value(); }, 2000);
        processEvents();
    }
};

} // namespace

class TestAlbumModel : public QObject
{
    Q_OBJECT

    RecordingHost m_host;

private Q_SLOTS:
    void initTestCase() { ContainerBridge::instance().setHost(&m_host); }
    void cleanupTestCase() { ContainerBridge::instance().setHost(nullptr); }
    // Runs before each data row as well, so closes holds just the requests of the row at hand.
    void init()
    {
        Platform::setAndroid(false);
        m_host.closes.clear();
    }

    void constructionKeepsTheParametersAsGiven()
    {
        AlbumModel none(std::nullopt, std::nullopt, std::nullopt);
        QCOMPARE(none.needCamera(), std::nullopt);
        QCOMPARE(none.maxCount(), std::nullopt);
        QVERIFY(none.selectedList().isEmpty());
        // The current directory is all pictures from the start, before any scan has named it.
        QCOMPARE(none.nowDir(), kAll);
        QVERIFY(!none.showPop() && !none.isAndroid() && !none.eventSubscription());
        QVERIFY(!none.albumLive().value() && !none.dirLive().value() && !none.titleData().value());
        QVERIFY(!none.isFullSelect()); // no limit: never full

        const QStringList longer{u"/a"_qs, u"/b"_qs, u"/c"_qs};
        AlbumModel given(false, 2, longer);
        QCOMPARE(given.needCamera(), std::optional<bool>(false));
        QCOMPARE(given.maxCount(), OptionalCount(2));
        QCOMPARE(given.selectedList(), longer); // neither cut to the limit nor checked against the scan
    }

    // Taps on pictures 0..4 of the all-pictures list; keys are the pictures' paths.
    void selectionRules_data()
    {
        QTest::addColumn<OptionalCount>("maxCount");
        QTest::addColumn<QStringList>("preselected");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<int>("limitToasts");
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("next");

        // The path of picture i, which is its selection key off Android.
        const auto k = [](int i) { return u"/t/%1.jpg"_qs.arg(i); };
        QTest::newRow("limit 1: a second picture is refused") << OptionalCount(1) << QStringList() << QList<int>{0, 1}
                                                             << QStringList{k(0)} << 1 << true << k(0);
        // The refused tap on picture 1 leaves no trace, so tapping 0 again empties the selection,
        // and 下一步 then closes with the empty text.
        QTest::newRow("limit 1: tapping again deselects") << OptionalCount(1) << QStringList() << QList<int>{0, 1, 0}
                                                          << QStringList() << 1 << false << u""_qs;
        QTest::newRow("oldest selection comes first") << OptionalCount(3) << QStringList() << QList<int>{1, 0}
                                                      << QStringList{k(1), k(0)} << 0 << false << k(1);
        QTest::newRow("deselecting the oldest moves the next up") << OptionalCount(3) << QStringList()
                                                                   << QList<int>{1, 0, 1} << QStringList{k(0)} << 0
                                                                   << false << k(0);
        // Three keys against a limit of 2 refuse a tap, yet the model does not call itself full:
        // being full means exactly as many as the limit, being refused means that many or more.
        QTest::newRow("pre-selection longer than the limit refuses more")
            << OptionalCount(2) << QStringList{u"/x"_qs, u"/y"_qs, u"/z"_qs} << QList<int>{3}
            << QStringList{u"/x"_qs, u"/y"_qs, u"/z"_qs} << 1 << false << u"/x"_qs;
        // Going from three keys to two reaches the limit exactly, so the model becomes full by a
        // deselection.
        QTest::newRow("deselecting from a longer pre-selection")
            << OptionalCount(2) << QStringList{k(0), u"/y"_qs, u"/z"_qs} << QList<int>{0}
            << QStringList{u"/y"_qs, u"/z"_qs} << 0 << true << u"/y"_qs;
        // A tap takes out one copy of the key, so the picture still shows as selected and a second
        // tap would be needed to clear it.
        QTest::newRow("a key handed in twice stays selected until both go")
            << OptionalCount(5) << QStringList{k(2), k(2)} << QList<int>{2} << QStringList{k(2)} << 0 << false << k(2);
        QTest::newRow("no limit: never refused, never full") << OptionalCount() << QStringList()
                                                             << QList<int>{0, 1, 2, 3, 4}
                                                             << QStringList{k(0), k(1), k(2), k(3), k(4)} << 0
                                                             << false << k(0);
        // With nothing selected the count already equals the limit, so the model is full from the
        // start.
        QTest::newRow("limit 0 refuses the first tap") << OptionalCount(0) << QStringList() << QList<int>{0}
                                                       << QStringList() << 1 << true << u""_qs;
    }

    void selectionRules()
    {
        QFETCH(OptionalCount, maxCount);
        QFETCH(QStringList, preselected);
        QFETCH(QList<int>, taps);
        QFETCH(QStringList, selected);
        QFETCH(int, limitToasts);
        QFETCH(bool, full);
        QFETCH(QString, next);

        // Off Android, as init left it, so the keys are the /t/ paths that the table lists.
        Started album(fivePictures(), maxCount, preselected);
        Pushes<AlbumPictureList> pushes(album.model.albumLive());
        // Starts after the scan, so it catches only what the taps print. The context has no QML
        // engine, which is why the toasts land there.
        ConsoleCapture console;
        for (int tap : taps)
            album.model.clickItem(album.context.item, tap);
        processEvents();

        QCOMPARE(album.model.selectedList(), selected);
        // Without a limit this looks for a text with -1 in it, which must occur 0 times.
        const QString limit = u"最多选择%1张图片"_qs.arg(maxCount.value_or(-1));
        QCOMPARE(console.count(limit), limitToasts);
        QCOMPARE(album.model.isFullSelect(), full);
        // Every accepted tap pushes the very same list again; a refused one pushes nothing.
        QCOMPARE(pushes.values.size(), 1 + taps.size() - limitToasts); // 1: the scan's own push
        // Asks for the same list, not an equal one: a tap changes the selection and leaves the
        // pictures alone, so it must not cost a copy of them.
        for (const auto &push : pushes.values)
            QVERIFY(push && push->isSameListAs(*album.model.albumLive().value()));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(album.model.isSelect(i), selected.contains(u"/t/%1.jpg"_qs.arg(i)));

        // 下一步 closes with the oldest key still selected, or with the empty text when there is
        // none.
        album.model.onNext(album.context.item);
        QCOMPARE(m_host.closes, QList<std::optional<QString>>{next});
    }

    void selectionKeyFollowsThePlatform_data()
    {
        QTest::addColumn<bool>("android");
        QTest::addColumn<QStringList>("selectedAfterFirstTap");
        QTest::addColumn<bool>("secondSelected");
        // The two pictures share a realPath and differ in path, so one tap marks both on Android
        // and just the first elsewhere.
        QTest::newRow("Android: the realPath decides") << true << QStringList{u"/r/same.jpg"_qs} << true;
        QTest::newRow("elsewhere: the path decides") << false << QStringList{u"/t/a.jpg"_qs} << false;
    }

    void selectionKeyFollowsThePlatform()
    {
        QFETCH(bool, android);
        QFETCH(QStringList, selectedAfterFirstTap);
        QFETCH(bool, secondSelected);
        // Set before the model starts, because on Android the start also opens the event stream.
        Platform::setAndroid(android);
        Started album(Map{{kAll, List{picture(u"/t/a.jpg"_qs, u"/r/same.jpg"_qs),
                                      picture(u"/t/b.jpg"_qs, u"/r/same.jpg"_qs)}}},
                      2);
        album.model.clickItem(album.context.item, 0);
        QCOMPARE(album.model.selectedList(), selectedAfterFirstTap);
        QVERIFY(album.model.isSelect(0));
        QCOMPARE(album.model.isSelect(1), secondSelected);
        album.model.clickItem(album.context.item, 1); // Android: the same key, so this deselects both
        // Elsewhere the second tap adds a key of its own and fits the limit of 2, so both pictures
        // end up selected.
        QCOMPARE(album.model.isSelect(0), !android);
        QCOMPARE(album.model.isSelect(1), !android);
    }

    void scanBuildsDirectoriesInScanOrder()
    {
        // A real directory called "全部相片", the all-pictures key not first, an empty folder.
        const ChannelValue scan = Map{{u"Camera"_qs, List{picture(u"/c/1.jpg"_qs, u"/c/1.jpg"_qs), picture(u"/c/2.jpg"_qs, u"/c/2.jpg"_qs)}},
                                      {u"Empty"_qs, List{}},
                                      {u"全部相片"_qs, List{pictureWithoutPath(u"/q/1.jpg"_qs)}},
                                      {kAll, List{picture(u"/c/1.jpg"_qs, u"/c/1.jpg"_qs), picture(u"/c/2.jpg"_qs, u"/c/2.jpg"_qs),
                                                  picture(u"/q/1.jpg"_qs, u"/q/1.jpg"_qs)}}};
        Fresh fresh;
        auto &[native, context, model, lists] = fresh;
        // Listening begins before the start, so the title of the scan is the first one recorded.
        Pushes<QString> titles(model.titleData());
        native.answerValue(u"scan_image_picker"_qs, scan);
        fresh.start();
        QVERIFY(waitUntil([&] { return !lists.values.isEmpty(); }));

        QCOMPARE(native.requests(), QStringList{u"scan_image_picker"_qs}); // no events off Android
        // The empty folder gets no entry here but stays in the map below. Of the two entries
        // called 全部相片, the one without a cover is the real folder, whose single picture has no
        // path yet.
        QCOMPARE(dirNames(model.dirList()),
                 (QStringList{u"Camera|/c/1.jpg|2"_qs, u"全部相片|-|1"_qs, u"全部相片|/c/1.jpg|3"_qs}));
        QCOMPARE(model.imageMap().keys(), (QStringList{u"Camera"_qs, u"Empty"_qs, u"全部相片"_qs, kAll}));
        QCOMPARE(titles.values, QList<std::optional<QString>>{u"全部相片"_qs});
        // The scan also shows the current directory, so the grid leaves its loading state.
        QCOMPARE(paths(lists.values.last()), (QStringList{u"/c/1.jpg"_qs, u"/c/2.jpg"_qs, u"/q/1.jpg"_qs}));

        // The index counts the entries of dirList, not the keys of the map: as Empty has no entry,
        // 1 is the real 全部相片 and 2 is all pictures.
        model.selectDir(0);
        QCOMPARE(model.nowDir(), u"Camera"_qs);
        QCOMPARE(model.nowDirName(), u"Camera"_qs);
        // Entries are chosen by key: the real "全部相片" is that folder, not all pictures.
        QCOMPARE(model.dirList()[1].dirKey, u"全部相片"_qs);
        QCOMPARE(model.dirList()[2].dirKey, kAll);
        model.selectDir(1);
        QCOMPARE(model.nowDir(), u"全部相片"_qs);
        QCOMPARE(model.nowDirName(), u"全部相片"_qs);
        model.selectDir(2);
        QCOMPARE(model.nowDir(), kAll);
        QCOMPARE(model.nowDirName(), u"全部相片"_qs);
        processEvents();
        // The last two choices share a name and are still pushed one by one, so titles are not
        // compared with the one before.
        QCOMPARE(titles.values, (QList<std::optional<QString>>{u"全部相片"_qs, u"Camera"_qs, u"全部相片"_qs, u"全部相片"_qs}));
        // Entry 0 came from the scan; 1 to 3 belong to the three selectDir calls in order.
        QCOMPARE(paths(lists.values[1]), (QStringList{u"/c/1.jpg"_qs, u"/c/2.jpg"_qs}));
        QCOMPARE(paths(lists.values[2]), QStringList{u""_qs}); // the real folder's one picture
        QCOMPARE(paths(lists.values[3]), (QStringList{u"/c/1.jpg"_qs, u"/c/2.jpg"_qs, u"/q/1.jpg"_qs}));
    }

    void scanWithoutAllPicturesShowsNothingWithoutTitle()
    {
        Started album(Map{{u"Camera"_qs, List{picture(u"/c/1.jpg"_qs, u"/c/1.jpg"_qs)}}});
        // The current directory is missing from the reply, so no title is set, while an empty list
        // is still pushed to end the loading state.
        QVERIFY(!album.model.titleData().value());
        QVERIFY(album.model.albumLive().value() && album.model.albumLive().value()->isEmpty()); // not loading
        QCOMPARE(album.model.dirList().size(), 1);
    }

    void popUpOpensClosesAndRetitles()
    {
        Started album(Map{{kAll, List{picture(u"/a.jpg"_qs, u"/a.jpg"_qs)}},
                          {u"Camera"_qs, List{picture(u"/a.jpg"_qs, u"/a.jpg"_qs)}}});
        // Created after the scan, and the four pushes counted below all come from the pop-up, so a
        // scan sends nothing to dirLive while it is closed.
        Pushes<QList<DirBean>> dirs(album.model.dirLive());
        Pushes<QString> titles(album.model.titleData());

        album.model.changPopState();
        QVERIFY(album.model.showPop());
        album.model.changPopState();
        QVERIFY(!album.model.showPop());
        album.model.changPopState();
        // Choosing a directory closes the open pop-up by itself, without another toggle.
        album.model.selectDir(1);
        QVERIFY(!album.model.showPop());
        processEvents();

        // Open, close, open, then the close that came with the choice: a list stands for open, no
        // value for closed.
        QCOMPARE(dirs.values.size(), 4);
        QCOMPARE(dirNames(dirs.values[0].value_or(QList<DirBean>())), (QStringList{u"全部相片|/a.jpg|1"_qs, u"Camera|/a.jpg|1"_qs}));
        QVERIFY(!dirs.values[1] && dirs.values[2] && !dirs.values[3]);
        // The scan's title, then each toggle pushes it again so the chevron redraws; choosing
        // sets the new name.
        QCOMPARE(titles.values, (QList<std::optional<QString>>{u"全部相片"_qs, u"全部相片"_qs, u"全部相片"_qs,
                                                               u"全部相片"_qs, u"Camera"_qs}));
    }

    void eventsFillInPathsButNeverReplaceOne()
    {
        Platform::setAndroid(true);
        Fresh fresh(3);
        // These names refer to the members of fresh, so the model seen here is the one that its
        // start call works on.
        auto &[native, context, model, lists] = fresh;
        native.answerValue(u"scan_image_picker"_qs,
                           Map{{kAll, List{pictureWithoutPath(u"/r/0"_qs), picture(u"/t/known"_qs, u"/r/1"_qs),
                                           pictureWithoutPath(u"/r/2"_qs), pictureWithoutPath(u"/r/3"_qs)}},
                               {u"Camera"_qs, List{pictureWithoutPath(u"/r/2"_qs), pictureWithoutPath(u"/r/3"_qs)}}});
        fresh.start();
        QVERIFY(waitUntil([&] { return lists.values.size() == 1; }));
        // Subscribing before scanning leaves no gap in which a thumbnail could be announced with
        // nobody listening.
        QCOMPARE(native.requests(), (QStringList{u"listen"_qs, u"scan_image_picker"_qs})); // events first
        QVERIFY(model.eventSubscription() && model.eventSubscription()->isValid());
        QCOMPARE(dirNames(model.dirList()), (QStringList{u"全部相片|-|4"_qs, u"Camera|-|2"_qs})); // "" is no cover

        // Position 0 gets its path, position 1 keeps its known one, 2 is null, 3 lies past the list.
        native.sendEvent(Map{{kAll, List{newPath(u"/t/0"_qs), newPath(u"/t/other"_qs), ChannelValue()}},
                             {u"Camera"_qs, List{42, newPath(u"/t/3"_qs)}},
                             {u"Unknown"_qs, List{newPath(u"/t/x"_qs)}}});
        // An event of the wrong type changes no picture, but it counts as an event and pushes the
        // list like the others.
        native.sendEvent(u"not a map"_qs);
        native.sendEvent(Map{{kAll, List{ChannelValue(), ChannelValue(), Map{{u"path"_qs, ChannelValue()}}, newPath(u"/t/3b"_qs)}}});
        // One push from the scan and one from each of the three events.
        QVERIFY(waitUntil([&] { return lists.values.size() == 4; }));

        // Every event pushes the current directory again, changed or not.
        QCOMPARE(paths(lists.values.last()), (QStringList{u"/t/0"_qs, u"/t/known"_qs, u""_qs, u"/t/3b"_qs}));
        const ScanImageMap::Items &camera = *model.imageMap().find(u"Camera"_qs);
        // The event had 42 in this place, which is no map, so the path stays empty and the element
        // after it is still read.
        QCOMPARE(camera[0].path, std::optional<QString>(u""_qs));
        // Each directory holds its own copy of a picture. The one with realPath /r/3 got /t/3 here
        // and /t/3b in the all-pictures list, each from the event element under its own key.
        QCOMPARE(camera[1].path, std::optional<QString>(u"/t/3"_qs));
        // The cover follows the first picture once it has a path.
        QCOMPARE(dirNames(model.dirList()), (QStringList{u"全部相片|/t/0|4"_qs, u"Camera|-|2"_qs}));

        ConsoleCapture console;
        // An error is printed and pushes nothing: the count goes from 4 to 5 through the good
        // event sent after it.
        native.sendErrorEvent(u"thumb_failed"_qs, u"disk full"_qs);
        native.sendEvent(Map{{kAll, List{ChannelValue(), ChannelValue(), newPath(u"/t/2"_qs)}}});
        QVERIFY(waitUntil([&] { return lists.values.size() == 5; }));
        QCOMPARE(console.lines(), QStringList{u"ERROR PlatformException(thumb_failed, disk full, null)"_qs});
        // This place was passed over by the earlier events, so it was still empty and could be
        // filled.
        QCOMPARE(paths(lists.values.last())[2], u"/t/2"_qs); // still listening after the error

        // The cancel travels over the channel like any call, so it shows up among the requests
        // only once the events have run.
        model.dispose();
        processEvents();
        QCOMPARE(native.requests().last(), u"cancel"_qs);
    }

    void eventBeforeTheScanPushesNoValue()
    {
        Platform::setAndroid(true);
        Fresh fresh;
        auto &[native, context, model, lists] = fresh;
        native.hold(u"scan_image_picker"_qs);
        fresh.start();
        // The native side drops an event while it has no sink, so the test must see the
        // subscription before it sends one.
        QVERIFY(waitUntil([&] { return native.listening(); }));
        native.sendEvent(Map{{kAll, List{newPath(u"/t/0"_qs)}}});
        QVERIFY(waitUntil([&] { return !lists.values.isEmpty(); }));
        // Handling an event pushes the current directory, and before the scan that directory does
        // not exist, so the push carries no value and the grid keeps loading.
        QCOMPARE(lists.values, QList<std::optional<AlbumPictureList>>{std::nullopt});
    }

    // The native side sends its events right behind a reply so large that reading it takes a
    // while (off the UI thread): they refer to that scan and must neither be lost nor applied
    // before it, and they keep their own order.
    void eventsWhileALargeReplyIsReadComeAfterIt()
    {
        Platform::setAndroid(true);
        // Large enough that the reply is still being read when the two events behind it arrive;
        // with a handful of pictures the order could come out right by luck.
        constexpr int count = 100000;
        List all;
        all.reserve(count);
        for (int i = 0; i < count; ++i)
            all.push_back(pictureWithoutPath(u"/r/%1.jpg"_qs.arg(i)));
        const ChannelValue scan = Map{{kAll, std::move(all)}};
        Fresh fresh;
        auto &[native, context, model, lists] = fresh;
        // The reply and both events leave within one call, so nothing else can run between them on
        // the sending side.
        native.answer(u"scan_image_picker"_qs, [&](const MethodResult &result) {
            result.success(scan);
            native.sendEvent(Map{{kAll, List{newPath(u"/t/0-first"_qs), newPath(u"/t/1"_qs)}}});
            native.sendEvent(Map{{kAll, List{newPath(u"/t/0-second"_qs), ChannelValue(), newPath(u"/t/2"_qs)}}});
        });
        fresh.start();
        // A longer limit than elsewhere, as a hundred thousand pictures have to be written, sent
        // and read first.
        QVERIFY(waitUntil([&] { return lists.values.size() == 3; }, 20000));
        // Gives a surplus push the chance to arrive, so that the count of 3 is exact and not just
        // reached.
        processEvents();

        // The scan's push, then one per event; none without a value (an event before the scan).
        QCOMPARE(lists.values.size(), 3);
        // A push without a value, or of a shorter list, would mean that an event had been handled
        // ahead of the scan.
        for (const auto &push : lists.values)
            QVERIFY(push && push->size() == count);
        const AlbumPictureList &shown = *model.albumLive().value();
        QCOMPARE(shown.path(0), std::optional<QString>(u"/t/0-first"_qs)); // the first event came first
        QCOMPARE(shown.path(1), std::optional<QString>(u"/t/1"_qs));
        // Only the second event names this place, so its path shows that the event was applied and
        // not skipped after the first.
        QCOMPARE(shown.path(2), std::optional<QString>(u"/t/2"_qs));
        QCOMPARE(shown.path(3), std::optional<QString>(u""_qs));
        // The last picture shows that the list was read to its end.
        QCOMPARE(shown.at(count - 1).realPath, std::optional<QString>(u"/r/%1.jpg"_qs.arg(count - 1)));
        QCOMPARE(dirNames(model.dirList()), QStringList{u"全部相片|/t/0-first|%1"_qs.arg(count)});
    }

    // The pop-up opened before the scan fills in when the scan arrives, and a cover that an
    // event brings while it is open shows up in it.
    void popUpFollowsTheScanAndItsCovers()
    {
        Platform::setAndroid(true);
        Fresh fresh;
        auto &[native, context, model, lists] = fresh;
        Pushes<QList<DirBean>> dirs(model.dirLive());
        native.hold(u"scan_image_picker"_qs);
        fresh.start();
        QVERIFY(waitUntil([&] { return native.listening(); }));
        // Opening it this early pushes an empty list, which the scan then replaces because the
        // pop-up is still open.
        model.changPopState();
        native.release(u"scan_image_picker"_qs, Map{{kAll, List{pictureWithoutPath(u"/r/0"_qs), picture(u"/t/1"_qs, u"/r/1"_qs)}},
                                                    {u"Camera"_qs, List{pictureWithoutPath(u"/r/0"_qs)}}});
        // The release answers the scan, and the scan pushes its directories as the second value.
        QVERIFY(waitUntil([&] { return dirs.values.size() == 2; }));
        native.sendEvent(Map{{u"Camera"_qs, List{newPath(u"/t/0"_qs)}}});
        // The event gives Camera's first picture a path. That is its cover, so the open pop-up
        // gets the directories again.
        QVERIFY(waitUntil([&] { return dirs.values.size() == 3; }));
        model.changPopState();
        native.sendEvent(Map{{kAll, List{newPath(u"/t/0"_qs)}}}); // closed: nothing is pushed to it
        // The list is pushed for each event whether the pop-up is open or not, so its third push
        // tells that the last event has been handled.
        QVERIFY(waitUntil([&] { return lists.values.size() == 3; }));
        processEvents();

        QCOMPARE(dirs.values.size(), 4);
        QCOMPARE(dirs.values[0], std::optional(QList<DirBean>())); // open, nothing scanned yet
        QCOMPARE(dirNames(*dirs.values[1]), (QStringList{u"全部相片|-|2"_qs, u"Camera|-|1"_qs}));
        QCOMPARE(dirNames(*dirs.values[2]), (QStringList{u"全部相片|-|2"_qs, u"Camera|/t/0|1"_qs}));
        QVERIFY(!dirs.values[3]);
        // The cover is kept up to date while the pop-up is closed; only the push to it is left
        // out.
        QCOMPARE(dirNames(model.dirList()), (QStringList{u"全部相片|/t/0|2"_qs, u"Camera|/t/0|1"_qs}));
    }

    void cameraFlows_data()
    {
        QTest::addColumn<bool>("ai");
        QTest::addColumn<QStringList>("preselected");
        QTest::addColumn<ChannelValue>("reply"); // a text "error" answers with a native error
        QTest::addColumn<std::optional<QString>>("closedWith");
        QTest::addColumn<QStringList>("console");
        QTest::addColumn<bool>("asked");

        // A marker that cameraFlows looks for; it is not sent as a reply.
        const ChannelValue error = u"<error>"_qs;
        const QStringList none;
        const QStringList one{u"/t/0.jpg"_qs};
        // As many as the limit of 2 that cameraFlows sets, so the camera must refuse.
        const QStringList full{u"/t/0.jpg"_qs, u"/t/1.jpg"_qs};
        const QStringList over{u"/t/0.jpg"_qs, u"/t/1.jpg"_qs, u"/t/2.jpg"_qs};
        const QString noPhoto = u"没有拍摄照片"_qs;
        const QString failure = u"PlatformException(camera_failed, busy, null)"_qs;
        using O = std::optional<QString>;
        // One picture is already selected here, and the close still carries the photo alone.
        QTest::newRow("native: a photo closes with it, not with the selection")
            << false << one << ChannelValue(u"/dcim/new.jpg"_qs) << O(u"/dcim/new.jpg"_qs) << none << true;
        QTest::newRow("native: null") << false << none << ChannelValue() << O() << QStringList{noPhoto} << true;
        QTest::newRow("native: empty") << false << none << ChannelValue(u""_qs) << O() << QStringList{noPhoto} << true;
        // Twice the same text: once as the toast, which goes to the console here, and once as the
        // print.
        QTest::newRow("native: failure is shown and printed") << false << none << error << O()
                                                              << QStringList{failure, failure} << true;
        QTest::newRow("ai: a photo closes with it") << true << none << ChannelValue(u"/ai/x.png"_qs)
                                                    << O(u"/ai/x.png"_qs) << none << true;
        QTest::newRow("ai: empty") << true << none << ChannelValue(u""_qs) << O() << QStringList{noPhoto} << true;
        // The two cameras differ in this: a failure of the AI one leaves neither a toast nor a
        // print nor a close.
        QTest::newRow("ai: failure is ignored") << true << none << error << O() << none << true;
        // The refusal comes before the channel, so the native side is never asked and its reply
        // does not matter.
        QTest::newRow("native: full selection refuses") << false << full << ChannelValue() << O()
                                                        << QStringList{u"最多选择2张图片"_qs} << false;
        QTest::newRow("ai: full selection refuses") << true << full << ChannelValue() << O()
                                                    << QStringList{u"最多选择2张图片"_qs} << false;
        // Three keys against a limit of 2 are not an exact match, so the camera opens although a
        // tap on a picture would be refused.
        QTest::newRow("a longer pre-selection is not full") << false << over << ChannelValue(u"/p.jpg"_qs)
                                                            << O(u"/p.jpg"_qs) << none << true;
    }

    void cameraFlows()
    {
        QFETCH(bool, ai);
        QFETCH(QStringList, preselected);
        QFETCH(ChannelValue, reply);
        QFETCH(std::optional<QString>, closedWith);
        QFETCH(QStringList, console);
        QFETCH(bool, asked);

        Started album(fivePictures(), 2, preselected);
        const QString method = ai ? u"ai_camera"_qs : u"native_camera"_qs;
        if (reply.asString() && *reply.asString() == u"<error>")
            album.native.answerError(method, u"camera_failed"_qs, u"busy"_qs);
        else
            album.native.answerValue(method, reply);
        // Created after the scan, so the lines compared below come from the camera alone.
        ConsoleCapture lines;
        if (ai)
            album.model.AiCamera(album.context.item);
        else
            album.model.nativeCamera(album.context.item);
        // A fixed wait, because several rows expect that nothing happens and offer no change to
        // wait for.
        QTest::qWait(50);
        processEvents();

        QCOMPARE(album.native.requests().contains(method), asked);
        QCOMPARE(lines.lines(), console);
        // No value in the column means that the page was not closed at all, not that it closed
        // without a result.
        QCOMPARE(m_host.closes, closedWith ? QList<std::optional<QString>>{closedWith} : QList<std::optional<QString>>{});
        QCOMPARE(album.model.selectedList(), preselected); // a photo is never added to the selection
    }

    void scanFailureIsShownAndKeepsLoading()
    {
        Fresh fresh;
        // A null reply counts as a failure and not as an album without pictures.
        fresh.native.answerValue(u"scan_image_picker"_qs, ChannelValue()); // null: the scan fails
        ConsoleCapture console;
        fresh.start();
        QVERIFY(waitUntil([&] { return !console.lines().isEmpty(); }));
        const QString text = u"TypeError: Scan reply: the native side answered null"_qs;
        QCOMPARE(console.lines(), (QStringList{text, text})); // the toast (no overlay here) and the print
        // Without a value the grid goes on loading; an empty list would have shown it as done.
        QVERIFY(!fresh.model.albumLive().value());
    }

    void lateResultsAfterDisposeAreDropped()
    {
        Platform::setAndroid(true);
        Fresh fresh;
        auto &[native, context, model, lists] = fresh;
        // With all three calls held, their replies can be let go after the dispose.
        native.hold(u"scan_image_picker"_qs);
        native.hold(u"native_camera"_qs);
        native.hold(u"ai_camera"_qs);
        fresh.start();
        model.nativeCamera(context.item);
        model.AiCamera(context.item);
        // The listen, the scan and the two cameras. Disposing before they reached the native side
        // would leave nothing to hold.
        QVERIFY(waitUntil([&] { return native.requests().size() == 4; }));
        ConsoleCapture console;

        model.dispose();
        model.dispose(); // a second dispose changes nothing
        // Each of the late replies would leave a trace if it got through: the scan fills the
        // directories, the empty photo raises a toast and the AI photo closes the page.
        native.release(u"scan_image_picker"_qs, fivePictures());
        native.release(u"native_camera"_qs, ChannelValue(u""_qs));
        native.release(u"ai_camera"_qs, ChannelValue(u"/ai.jpg"_qs));
        QTest::qWait(50);
        processEvents();

        QVERIFY(model.dirList().isEmpty());
        QVERIFY(model.albumLive().isClosed());
        QVERIFY(lists.values.isEmpty());
        QVERIFY(console.lines().isEmpty());
        QVERIFY(m_host.closes.isEmpty());
        // The second dispose must not cancel the stream again.
        QCOMPARE(native.requests().count(u"cancel"_qs), 1);
    }

    void lateResultsAfterTheModelIsGoneAreDropped()
    {
        Platform::setAndroid(true);
        ScriptedMediaHost native;
        PlainContext context;
        // On the heap, so the test can end the model's life while the native side and the context
        // live on.
        auto *model = new AlbumModel(std::nullopt, std::nullopt, std::nullopt);
        native.hold(u"scan_image_picker"_qs);
        native.hold(u"native_camera"_qs);
        model->initScanImages(context.item);
        model->nativeCamera(context.item);
        // The listen, the scan and the native camera are all under way when the model goes.
        QVERIFY(waitUntil([&] { return native.requests().size() == 3; }));
        // Destroying the model must end its subscription as dispose does; the replies below then
        // come back to callbacks whose model no longer exists.
        delete model; // without dispose
        native.sendEvent(Map{{kAll, List{newPath(u"/t/0"_qs)}}});
        native.release(u"scan_image_picker"_qs, fivePictures());
        native.release(u"native_camera"_qs, ChannelValue(u"/x.jpg"_qs));
        QTest::qWait(50);
        processEvents();
        QVERIFY(m_host.closes.isEmpty());
        // The cancel came from the destructor, and nothing was asked of the native side after it.
        QCOMPARE(native.requests().last(), u"cancel"_qs);
    }

    void repositoryStreamsAreOneShot()
    {
        ScriptedMediaHost native;
        // Only the native camera gets an answer. The AI call finds an empty queue, is refused as
        // not implemented and so supplies the error half of the test.
        native.answerValue(u"native_camera"_qs, ChannelValue(u"/n.jpg"_qs));
        QStringList log;
        // Each stream must give one result and then finish, and a failure is followed by the end
        // just as a value is.
        AlbumRepository::getInstance().nativeCamera().listen(
            [&](const std::optional<QString> &v) { log << v.value_or(u"<none>"_qs); },
            [&](const std::exception_ptr &e) { log << errorText(e); }, [&] { log << u"done"_qs; });
        AlbumRepository::getInstance().aiCamera().listen(
            [&](const std::optional<QString> &v) { log << v.value_or(u"<none>"_qs); },
            [&](const std::exception_ptr &e) { log << u"ai "_qs + errorText(e); }, [&] { log << u"ai done"_qs; });
        QVERIFY(waitUntil([&] { return log.size() == 4; }));
        // The two calls above went through a single shared repository.
        QCOMPARE(&AlbumRepository::getInstance(), &AlbumRepository::getInstance());
        QCOMPARE(log.mid(0, 2), (QStringList{u"/n.jpg"_qs, u"done"_qs}));
        // Only the start of the message is compared, so the rest of its wording is free to change.
        QVERIFY(log[2].startsWith(u"ai MissingPluginException(No implementation found for method ai_camera"_qs));
        QCOMPARE(log[3], u"ai done"_qs);
    }
};

// Needs the GUI application, because the test object owns a RecordingHost with a real QQuickWindow
// in it.
QTEST_MAIN(TestAlbumModel)
#include "tst_album_model.moc"
