// What a phone's host passes on through the public calls: the system back, hidden and shown
// pages, background and foreground, memory warnings, saved page state, and the one thread.
#include "tests/album/AlbumTestKit.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowHost.h"

#include "album/page/AlbumModel.h"
#include "album/page/AlbumPage.h"
#include "album/page/AlbumSavedState.h"
#include "app/ErrorPage.h"
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"
#include "bridge/SavedState.h"
#include "common/net/ReplyWatchdog.h"
#include "common/toast/AnimationClock.h"
#include "common/toast/Toast.h"
#include "devserver/DevServer.h"
#include "feedback/CommentSuggest.h"
#include "message/home/MessageHomePage.h"

#include <plivet/AlbumSelectionListener.h>
#include <plivet/ApiSettings.h>
#include <plivet/HostEnvironment.h>
#include <plivet/Lifecycle.h>
#include <plivet/Pages.h>

#include <QDir>
#include <QMutex>
#include <QElapsedTimer>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace plivet;
using namespace plivet::test;

namespace {

// The test host, with the result of every close request.
class ResultHost : public WindowHost
{
public:
    // One entry per close request, in the order they came. std::nullopt is a close without a
    // result, which is not the same as a close with an empty string; the album's cancel sends the
    // latter.
    QList<std::optional<QString>> results;

    // Adds the result to what the base class already records about a close. The tests compare the
    // base's closes with results, so both have to grow on the same call.
    void closeContainer(const QString &uniqueId, const QString &pageName, const Params &params,
                        const std::optional<QString> &result) override
    {
        // The base keeps its own record of the request; without this call closes would stay empty
        // and the checks on who asked to close would fail.
        WindowHost::closeContainer(uniqueId, pageName, params, result);
        results << result;
    }
};

// A page that deals with the system back itself, as a page with a preview open does.
class BackTakingPage : public ErrorPage
{
public:
    BackTakingPage() : ErrorPage(u"takes back"_qs) {}
    // Returning true says the page used up the back itself: handleBack() then answers
    // BackResult::Handled and the host gets no close request.
    bool handleBack() override
    {
        ++backs;
        return true;
    }
    // Counts the backs that reached the page, so a test can tell one delivery from none or from
    // two.
    int backs = 0;
};

// A route of the tests' own. init() registers it and the tests open it, both through this
// constant, so the two cannot drift apart.
const QString kTakesBack = u"test_takes_back"_qs;

// A page whose restore fails half-way, as a page with a fault in its restore would.
class FailingRestorePage : public ErrorPage
{
public:
    FailingRestorePage() : ErrorPage(u"restores badly"_qs) {}
    // The text of the exception matters: the last row of unusableSavedStateOpensThePageAsNew
    // expects it in brackets in the console line. The override shows that an exception from a
    // page's restore ends as a page opened new, not as a failed open.
    void restoreState(const QByteArray &) override { throw std::runtime_error("restore went wrong"); }
};

// Registered together with kTakesBack in init(). It is also the route name written into the saved
// state's envelope, so the state passes as this route's own and restoreState() is really reached.
const QString kFailsRestore = u"test_fails_restore"_qs;

// Saved state in a valid envelope around CBOR bytes that declare more than they hold, or nest
// deeper than any page's state does.
QByteArray declaredHugeArray()
{
    // The size is passed because the literal contains zero bytes; built from the pointer alone,
    // the array would end at the first of them and the test would try a much shorter input.
    return QByteArray("\x9b\x10\0\0\0\0\0\0\0", 9); // an array of 2^60 elements
}
QByteArray declaredHugeText()
{
    // As above, the size 11 keeps the zero bytes. Two bytes of text follow the declared length, so
    // a reader that reserved memory by the declaration would ask for far more than the input can
    // justify.
    return QByteArray("\x7b\x10\0\0\0\0\0\0\0ab", 11);
}
QByteArray deeplyNested()
{
    // Unlike the two inputs above, this one is complete: nothing is missing at the end, and its
    // depth is the one thing wrong with it. A reader that calls itself once per level would use up
    // its stack here.
    return QByteArray(200000, '\x81') + '\xf6'; // 200,000 one-element arrays around a null
}

// What the module logs through Qt's message handler, with its category.
struct LoggedMessages
{
    // Guards lines, because Qt calls a message handler on the thread that logs and the refused
    // calls are made on a worker thread. Reading lines from a test needs the lock too.
    static inline QMutex mutex;
    // Static, like the mutex, because Qt takes a plain function as handler and hands it no object.
    // Two instances alive together would therefore share one list.
    static inline QStringList lines;
    // Stores the category in front of the text, as in "plivet predictBack: ...", so a test can
    // check both with one comparison. Messages are not passed on to the previous handler, so they
    // do not show in the test's output meanwhile.
    static void handler(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        const QMutexLocker lock(&mutex);
        lines << QString::fromUtf8(context.category) + u' ' + message;
    }
    // From here until the destructor, messages go to handler(). Create it after any step whose own
    // messages should not be counted.
    LoggedMessages() { previous = qInstallMessageHandler(&handler); }
    ~LoggedMessages()
    {
        // The old handler goes back first, then the list is emptied; lines outlives the object,
        // and the next instance would otherwise start with old messages in it.
        qInstallMessageHandler(previous);
        lines.clear();
    }
    // What was installed before. Instances have to end in the reverse order of their creation, or
    // an older handler would be put back over a newer one.
    QtMessageHandler previous;
};

// Builds an object from QML source on the module's own engine, the one its pages use, and hangs it
// under a page's item. Returns null when the source does not compile or create, after printing the
// errors; callers check for that.
QObject *makeQml(QQuickItem *parent, const QByteArray &qml)
{
    QQmlComponent component(ContainerBridge::instance().engine());
    component.setData(qml, QUrl());
    QObject *made = component.create();
    if (!made)
        qWarning() << component.errors();
    // The visual parent puts an Image into the page's scene. A RotationAnimation is no item, so
    // the cast gives null and it skips this step.
    if (auto *item = qobject_cast<QQuickItem *>(made))
        item->setParentItem(parent);
    // The object parent is set for items and non-items alike: it makes the page's item the owner,
    // so what was made is freed with the page, and it is the one link between an animation and its
    // page.
    if (made)
        made->setParent(parent);
    return made;
}

// Looks through the whole object tree below the page's root by objectName. Gives null when no item
// has that name, so a caller that is not sure has to check before using it.
QQuickItem *named(const PageContainer *container, const QString &name)
{
    return container->pageItem()->findChild<QQuickItem *>(name);
}

// Gives a running server, or null when it could not start, which callers turn into a failed test.
// The page has to be told server->baseAddress(), since the port is not known before the start.
std::unique_ptr<dev::DevServer> startDevServer()
{
    dev::DevServerOptions options;
    options.storePath = QDir::temp().filePath(u"plivet-test-lifecycle-store.jsonl"_qs);
    options.port = 0; // a free port: the default one may be taken by a server of the machine
    auto server = std::make_unique<dev::DevServer>(options);
    return server->start() ? std::move(server) : nullptr;
}

// Reads the titles through the model's TitleRole, in row order, so two lists are equal just when
// rows and order both match. The container must hold a MessageHomePage: for another page the cast
// is null and is used unchecked.
QStringList rowTitles(const PageContainer *container)
{
    const auto *page = qobject_cast<MessageHomePage *>(container->page());
    QStringList titles;
    const MessageListModel *rows = page->state()->rows();
    for (int i = 0; i < rows->rowCount(); ++i)
        titles << rows->data(rows->index(i), MessageListModel::TitleRole).toString();
    return titles;
}

// Compares beginnings, for lines whose end varies, such as the reason in brackets after "is not
// usable (". Returns a count, so a test can demand exactly one line and notice a repeated one.
qsizetype linesStarting(const ConsoleCapture &console, const QString &start)
{
    return std::count_if(console.lines().begin(), console.lines().end(),
                         [&](const QString &line) { return line.startsWith(start); });
}

// For texts that stand somewhere inside a line, such as kNoScan, which the album's line carries
// after other words or before them.
qsizetype linesContaining(const ConsoleCapture &console, const QString &part)
{
    return std::count_if(console.lines().begin(), console.lines().end(),
                         [&](const QString &line) { return line.contains(part); });
}

// The app's API while it lives: a server of the test's own that takes every request and never
// answers. A page's fetch then ends its start by arriving there, whatever listens on the
// machine's ports, and nothing it prints can come later.
class SilentApi
{
public:
    // By the time this body runs, m_before has already read the old address, since members are
    // initialised before the constructor's body. Moving that read into the body after
    // setBaseAddress() would save the test server's address instead.
    SilentApi()
    {
        m_server.setDefaultReply(ScriptedReply{.held = true});
        ApiSettings::setBaseAddress(m_server.address());
    }
    // The body of a destructor runs before the members are destroyed, so the old address is back
    // while the server still exists and the setting never names a server that has gone.
    ~SilentApi() { ApiSettings::setBaseAddress(m_before); }
    // A copy would put the old address back when it ended, while the original still expects pages
    // to reach its own server.
    SilentApi(const SilentApi &) = delete;
    SilentApi &operator=(const SilentApi &) = delete;

    // Counts from the construction on and is never reset. A test that opens a page twice therefore
    // waits for the sum: one fetch per open means 1 after the first and 2 after the second.
    [[nodiscard]] qsizetype requests() const { return m_server.requests().size(); }

private:
    // Must be read before the constructor's body changes the setting; a default initialiser
    // guarantees that.
    QString m_before = ApiSettings::baseAddress();
    ScriptedServer m_server;
};

// Waits until a page's start has ended: `requests` requests in all have reached the API, and
// the line its start prints (none: it prints nothing) has come.
bool started(const ConsoleCapture &console, const QString &startLine, const SilentApi &api, qsizetype requests)
{
    // Both tests are for equality, so a request or a line too many makes the wait run out after 10
    // seconds instead of passing. With 0 requests and no start line the condition is true from the
    // beginning. The console has to be cleared between two opens, because the line is expected
    // once.
    return waitUntil([&] {
        return api.requests() == requests && (startLine.isEmpty() || linesContaining(console, startLine) == 1);
    }, 10000);
}

// What the album prints as it starts in these tests: there is no native half, its scan fails.
const QString kNoScan = u"No implementation found for method scan_image_picker"_qs;

} // namespace

// Plays the host: each test opens pages through m_host or openPage(), makes the public lifecycle
// calls and then looks at the pages, at the console and at what the host was asked to do. init()
// and cleanup() bracket each test and each data row, so a row starts with a new host, an active
// app and no prediction listener.
class TestLifecycle : public QObject
{
    Q_OBJECT

    std::unique_ptr<ResultHost> m_host;

private Q_SLOTS:
    // Qt Test calls this before each test function, and again before each row of a data-driven
    // one.
    void init()
    {
        m_host = std::make_unique<ResultHost>();
        // The bridge is one object for the whole process and keeps its builders when a host goes,
        // so the test routes are registered on the first run alone. Checking one of the two is
        // enough, as they are registered together.
        if (!ContainerBridge::instance().hasBuilder(kTakesBack)) {
            ContainerBridge::instance().registerPageBuilders(
                {{kTakesBack, [](const QString &, const Params &, const QString &) { return std::make_unique<BackTakingPage>(); }},
                 {kFailsRestore, [](const QString &, const Params &, const QString &) {
                      return std::make_unique<FailingRestorePage>();
                  }}});
        }
        // Whether the app is active is state of the process, not of the host.
        setAppActive(true);
    }
    // Runs after failed tests too. A failing QVERIFY returns from the test at once, so neither its
    // release calls nor its last resets can be relied on.
    void cleanup()
    {
        // Comes before the releases: the listener in backIsPredictedAndFollowed holds references
        // to that test's local variables, which no longer exist here, so it must not be called
        // again.
        setBackPredictionListener({});
        setAppActive(true);
        // Releasing an id that is not open does nothing, so the loop needs no knowledge of which
        // ids were used. Tests that open under a name of their own, such as "restored", release it
        // themselves.
        for (int id = 1; id <= 20; ++id) // what a failed test left open
            releaseContainer(QString::number(id));
        // Lets the released items be freed while the host and its window still exist; the host
        // goes last.
        processEvents();
        m_host.reset();
    }

    // The system back closes a page exactly as its back control does: the same close request
    // with the same result; a page without a back control closes plainly.
    void systemBackClosesAsTheBackControl_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("backControl");
        QTest::addColumn<QVariant>("result"); // null: a close without a result
        QTest::addColumn<QString>("startLine");
        // How many requests the page sends on its own as it opens. started() waits for exactly
        // this many on the first open and twice as many after the second.
        QTest::addColumn<int>("fetches");
        // The empty string is a result and becomes std::optional("") in the test, while the null
        // QVariant of the other rows becomes std::nullopt. Mixing them up would hide a change in
        // what the host receives.
        QTest::newRow("album: cancel, empty result")
            << u"album"_qs << QByteArray("{}") << u"albumCancel"_qs << QVariant(u""_qs) << kNoScan << 0;
        QTest::newRow("feedback form") << u"comment_suggest"_qs << QByteArray("{}") << u"navBack"_qs << QVariant() << QString() << 0;
        // With a cookie and a user id the page fetches as it opens, so one request has to arrive
        // before the back is tried.
        QTest::newRow("reputations") << u"prestige"_qs << QByteArray(R"({"cookie":"k","userId":7})") << u"backButton"_qs
                                     << QVariant() << QString() << 1;
        QTest::newRow("message list: no back control")
            << u"message_home"_qs << QByteArray("none") << QString() << QVariant() << QString() << 0;
        // The same route as the reputations row, but opened without usable parameters it shows the
        // error page, which fetches nothing.
        QTest::newRow("error page: no back control")
            << u"prestige"_qs << QByteArray("none") << QString() << QVariant() << QString() << 0;
    }
    // Opens the page twice, closes it once by the system back and once by a tap on its own
    // control, and compares results and console lines. Rows without a back control stop after the
    // first half.
    void systemBackClosesAsTheBackControl()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, params);
        QFETCH(QString, backControl);
        QFETCH(QVariant, result);
        QFETCH(QString, startLine);
        QFETCH(int, fetches);
        const std::optional<QString> expected = result.isNull() ? std::nullopt : std::optional(result.toString());
        // Stands before the first open, so that a fetch made while the page opens already goes to
        // the silent server, and outlives both pages.
        const SilentApi api;

        ConsoleCapture startLines;
        PageContainer *byBack = m_host->open(route, paramsFrom(params));
        QVERIFY(byBack);
        // The start has to be over before the back is captured; a late line of the start would
        // otherwise count as printed by the back and differ from the tap's lines.
        QVERIFY2(started(startLines, startLine, api, fetches), qPrintable(startLines.lines().join(u'\n')));
        ConsoleCapture backLines;
        QCOMPARE(handleBack(byBack->uniqueId()), BackResult::WillClose);
        QCOMPARE(m_host->closes, QStringList{byBack->uniqueId()});
        QCOMPARE(m_host->results, QList{expected});
        // Copied before the release, so that lines printed while the page is freed stay out of the
        // comparison.
        const QStringList afterBack = backLines.lines();
        QVERIFY(m_host->release(byBack));

        if (backControl.isEmpty())
            return;
        // started() wants the start line exactly once, and the line of the first open would make
        // it two. The request count cannot be cleared, hence 2 * fetches below.
        startLines.clear();
        PageContainer *byTap = m_host->open(route, paramsFrom(params));
        QVERIFY(byTap);
        QVERIFY2(started(startLines, startLine, api, 2 * fetches), qPrintable(startLines.lines().join(u'\n')));
        QQuickItem *control = named(byTap, backControl);
        QVERIFY(control && control->isVisible());
        ConsoleCapture tapLines;
        m_host->tap(control);
        // Lets queued work of the tap finish before the results are read.
        processEvents();
        // Both closes are in the list: the first from the system back, the second from the tap.
        QCOMPARE(m_host->results, (QList{expected, expected}));
        QCOMPARE(tapLines.lines(), afterBack);
        QVERIFY(m_host->release(byTap));
    }

    void systemBackHandledByThePageOrForNoPage()
    {
        QCOMPARE(handleBack(u"never-opened"_qs), BackResult::NoSuchPage);
        PageContainer *container = m_host->open(kTakesBack, nullptr);
        QVERIFY(container);
        QCOMPARE(handleBack(container->uniqueId()), BackResult::Handled);
        // The cast needs no check because the builder registered for kTakesBack makes this type
        // and no other.
        QCOMPARE(static_cast<BackTakingPage *>(container->page())->backs, 1);
        QVERIFY(m_host->closes.isEmpty());
        // Copied out, since the container is gone after the release and the id is needed once
        // more. A released id is answered like one that was never opened.
        const QString id = container->uniqueId();
        QVERIFY(m_host->release(container));
        QCOMPARE(handleBack(id), BackResult::NoSuchPage);
    }

    // A hidden page, and every page of a backgrounded app, stand still: toast clocks (and what
    // waits on them) and QML animations; shown in the foreground again, they carry on.
    void hiddenOrBackgroundedPagesStandStill()
    {
        PageContainer *container = m_host->open(u"comment_suggest"_qs, paramsFrom("{}"));
        QVERIFY(container);
        const QString id = container->uniqueId();
        // The toast comes first because the page's clock is made with its first toast;
        // AnimationClock::of() is asked afterwards.
        Toast::show(container->pageItem(), u"提示"_qs);
        AnimationClock *clock = AnimationClock::of(container->overlay());
        QVERIFY(clock);
        QObject *spinner = makeQml(container->pageItem(),
                                   "import QtQuick\nRotationAnimation { running: true; loops: Animation.Infinite; duration: 500 }");
        QVERIFY(spinner && spinner->property("running").toBool());
        bool waited = false;
        QObject waiter;
        // Something that waits on the clock, not on real time: it is due after 60 ms of running
        // clock and must not fire while the page stands still.
        clock->callAfter(60, &waiter, [&] { waited = true; });

        // Waits 150 ms, more than twice the 60 ms of callAfter(), so a clock that still ran would
        // both advance and set waited. The animation is checked by its paused property, as it does
        // not use this clock.
        const auto standsStill = [&] {
            const qint64 before = clock->elapsed();
            QTest::qWait(150);
            return clock->paused() && clock->elapsed() == before && !waited && spinner->property("paused").toBool();
        };
        setPageVisible(id, false);
        QVERIFY(standsStill());
        setPageVisible(id, true);
        QVERIFY(!spinner->property("paused").toBool());
        QVERIFY(waitUntil([&] { return waited; }, 2000));

        // The first callback has been used up, so a second is set for the background half of the
        // test.
        waited = false;
        clock->callAfter(60, &waiter, [&] { waited = true; });
        setAppActive(false);
        QVERIFY(standsStill());
        // Now two reasons hold the page still. Taking away one of them, the background, must not
        // start it again; it moves once it is both visible and in the foreground.
        setPageVisible(id, false);
        setAppActive(true); // still hidden
        QVERIFY(standsStill());
        setPageVisible(id, true);
        QVERIFY(waitUntil([&] { return waited; }, 2000));
        QVERIFY(!clock->paused() && !spinner->property("paused").toBool());
        // The toast is still on screen, so the time spent hidden and in the background did not
        // count towards its end.
        QCOMPARE(WindowHost::toastTexts(container), QStringList{u"提示"_qs});
        setPageVisible(u"never-opened"_qs, false); // ignored
        QVERIFY(m_host->release(container));
    }

    // What starts while its page is hidden waits for the page to be seen: a first toast (its
    // clock is made then), an animation that begins to run, a brief message of a pull control.
    void whatStartsWhileHiddenWaits()
    {
        PageContainer *container = m_host->open(u"comment_suggest"_qs, paramsFrom("{}"));
        QVERIFY(container);
        const QString id = container->uniqueId();
        QObject *spinner = makeQml(container->pageItem(),
                                   "import QtQuick\nRotationAnimation { running: false; loops: Animation.Infinite; duration: 500 }");
        QVERIFY(spinner);
        // Hidden before anything is started. The test above covers the other case, things already
        // running when the page is hidden.
        setPageVisible(id, false);

        Toast::show(container->pageItem(), u"提示"_qs);
        AnimationClock *clock = AnimationClock::of(container->overlay());
        QVERIFY(clock);
        // Begins to run on a hidden page and has to be paused at that moment, not when the page
        // was hidden, as it was not running then.
        spinner->setProperty("running", true);
        // Made with the page as its parent, which ties the controller to that page and frees it on
        // release.
        auto *pull = new RefreshController(container->page());
        pull->setCompletedDuration(50);
        // The refresh has to be accepted first; refreshCompleted() then brings the header to
        // Completed, the state that lasts for the 50 ms set above.
        QVERIFY(pull->requestRefresh());
        pull->refreshCompleted();

        const qint64 before = clock->elapsed();
        // 200 ms is four times the completed duration, so a header that followed real time would
        // have gone back to Idle by the checks below.
        QTest::qWait(200);
        QVERIFY(clock->paused());
        QCOMPARE(clock->elapsed(), before);
        QVERIFY(spinner->property("paused").toBool());
        QCOMPARE(pull->headerState(), RefreshController::HeaderState::Completed);
        QCOMPARE(WindowHost::toastTexts(container), QStringList{u"提示"_qs});

        setPageVisible(id, true);
        QVERIFY(!clock->paused());
        // Both properties are checked: the animation was paused and goes on, and was not stopped,
        // which would have left running false.
        QVERIFY(!spinner->property("paused").toBool() && spinner->property("running").toBool());
        QVERIFY(waitUntil([&] { return pull->headerState() == RefreshController::HeaderState::Idle; }, 2000));
        QVERIFY(waitUntil([&] { return clock->elapsed() > before; }, 2000));
        QVERIFY(m_host->release(container));
    }

    // The message list's "refreshed" header holds while the page is hidden, then goes.
    void hiddenPageHoldsTheRefreshHeader()
    {
        const auto server = startDevServer();
        QVERIFY(server);
        PageContainer *container = m_host->open(
            u"message_home"_qs,
            std::make_shared<Json>(Json{{"Cookie", "sid=1"}, {"host", toStd(server->baseAddress())}}));
        QVERIFY(container);
        RefreshController *pull = qobject_cast<MessageHomePage *>(container->page())->state()->pullController();
        // Makes the handler hide the page once. It also tells the test that the Completed state
        // was reached at all, since the wait below is for this flag.
        bool hidden = false;
        // Hides the page inside the signal, at the moment the header turns to Completed. Waiting
        // for the state from outside could let part or all of its duration pass before the page is
        // hidden.
        QObject::connect(pull, &RefreshController::headerStateChanged, container, [&] {
            if (!hidden && pull->headerState() == RefreshController::HeaderState::Completed) {
                hidden = true;
                setPageVisible(container->uniqueId(), false);
            }
        });
        QVERIFY(waitUntil([&] { return hidden; }, 8000));
        // 300 ms longer than the header stays on a visible page, so finding it still Completed
        // means its time stood still.
        QTest::qWait(pull->completedDuration() + 300);
        QCOMPARE(pull->headerState(), RefreshController::HeaderState::Completed);
        setPageVisible(container->uniqueId(), true);
        QVERIFY(waitUntil([&] { return pull->headerState() == RefreshController::HeaderState::Idle; }, 2000));
        QVERIFY(m_host->release(container));
    }

    // A memory warning empties the in-memory picture cache: a picture file changed on disk
    // is read again, where the cache would have kept handing out the old one.
    void memoryWarningDropsCachedPictures()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"p.png"_qs);
        QVERIFY(QImage(10, 10, QImage::Format_RGB32).save(file));
        PageContainer *container = m_host->open(u"comment_suggest"_qs, paramsFrom("{}"));
        QVERIFY(container);
        // Loading is synchronous so that implicitWidth is right as soon as source has been set; an
        // asynchronous image would still be loading when the lambda reads it.
        QObject *image = makeQml(container->pageItem(), "import QtQuick\nImage { cache: true; asynchronous: false }");
        QVERIFY(image);
        const auto widthOfFreshLoad = [&] {
            // The empty source comes first because setting a property to the value it already has
            // changes nothing, and the image would not load again.
            image->setProperty("source", QUrl());
            image->setProperty("source", QUrl::fromLocalFile(file));
            return image->property("implicitWidth").toInt();
        };
        QCOMPARE(widthOfFreshLoad(), 10);
        QImage bigger(20, 20, QImage::Format_RGB32);
        bigger.fill(Qt::red);
        QVERIFY(bigger.save(file));
        // The file now holds a picture 20 wide, so 10 can come from memory alone. Without this
        // check the 20 at the end would not show that the warning had any effect.
        QCOMPARE(widthOfFreshLoad(), 10); // from the cache

        // The image lets go of the old picture, so that it is merely cached and not in use when
        // the warning comes.
        image->setProperty("source", QUrl());
        ConsoleCapture console;
        notifyMemoryWarning();
        QVERIFY(console.contains(u"memory warning: in-memory pictures dropped"_qs));
        QCOMPARE(widthOfFreshLoad(), 20);
        QVERIFY(m_host->release(container));
    }

    // A phone may freeze a backgrounded app: the time spent there is not a server's silence.
    // Back in the foreground the request gets its whole limit again.
    void backgroundTimeIsNoTimeOut()
    {
        ScriptedServer server;
        // The server takes the request and holds its answer, so the reply can end through the
        // watchdog but not through an answer.
        server.setDefaultReply(ScriptedReply{.held = true});
        QNetworkAccessManager network;
        QNetworkReply *reply = network.get(QNetworkRequest(QUrl(server.baseUrl() + u"slow"_qs)));
        auto *watchdog = new ReplyWatchdog(reply, TimeoutLimits{std::chrono::milliseconds(1000), {}, std::chrono::milliseconds(200)}, false);
        // Set before the loop runs, so connecting, sending and the start of the wait all happen in
        // the background.
        setAppActive(false); // while it connects, sends and waits for the answer
        // Three times the 200 ms limit used for the watchdog. If background time counted, the
        // reply would already be aborted at the next check.
        QTest::qWait(600);
        QVERIFY2(!reply->isFinished(), qPrintable(reply->errorString() + u" "_qs + watchdog->abortMessage()));
        QVERIFY(!watchdog->abortKind());
        QElapsedTimer back;
        back.start();
        setAppActive(true);
        QVERIFY(waitUntil([&] { return reply->isFinished(); }, 3000));
        QCOMPARE(watchdog->abortKind(), std::optional(ClientErrorKind::receiveTimeout));
        // The limit began anew in the foreground: with the 600 ms counted, the abort would have
        // come at once. The check is for 190 instead of 200 because a timer may fire slightly
        // early, as Qt's coarse timers do.
        QVERIFY(back.elapsed() >= 190);
        // Freed here, while the network manager and the server it belongs to are still alive; both
        // are locals and end after this line.
        delete reply;
    }

    // Bytes that are not this route's saved state open the page as new, with a console line.
    void unusableSavedStateOpensThePageAsNew_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QString>("line");
        // A wrapped state of the feedback form. Cut short it gives the truncated rows, and whole
        // it serves the other routes as a state that is not theirs.
        const QByteArray feedback = SavedState::wrap(u"comment_suggest"_qs, "\xa0");
        const QStringList routes{u"comment_suggest"_qs, u"album"_qs, u"message_home"_qs, u"prestige"_qs};
        for (const QString &route : routes) {
            // Ends at the opening bracket on purpose: the reason that follows depends on the kind
            // of damage, and the test compares the beginning alone.
            const QString opening = u"openPage: the saved state for \"%1\" is not usable ("_qs.arg(route);
            QTest::addRow("%s: garbage", qPrintable(route)) << route << QByteArray("not a saved state at all") << opening;
            QTest::addRow("%s: truncated", qPrintable(route)) << route << feedback.left(feedback.size() - 3) << opening;
            QByteArray newer = SavedState::wrap(route, "\xa0");
            // Puts a version one above the current kVersion into the envelope's sixth byte,
            // leaving the rest as wrap() made it. A change in the envelope's layout has to be
            // followed here.
            newer[5] = char(SavedState::kVersion + 1);
            QTest::addRow("%s: newer format", qPrintable(route)) << route << newer << opening;
            // For the feedback form these bytes would be its own state, so there is no such row
            // for it.
            if (route != u"comment_suggest"_qs)
                QTest::addRow("%s: another route's", qPrintable(route)) << route << feedback << opening;
            if (route != u"prestige"_qs) { // the reputation page keeps nothing
                const QString unreadable = route + u": the saved state is not readable"_qs;
                // From here on the envelope is in order and the damage lies inside it. The line
                // therefore begins with the route's name and comes from reading the content, not
                // from openPage checking the envelope.
                QTest::addRow("%s: damaged inside", qPrintable(route))
                    << route << SavedState::wrap(route, "\xff\x01garbage") << unreadable;
                QTest::addRow("%s: declares 2^60 elements", qPrintable(route))
                    << route << SavedState::wrap(route, declaredHugeArray()) << unreadable;
                QTest::addRow("%s: declares a 2^60-byte text", qPrintable(route))
                    << route << SavedState::wrap(route, declaredHugeText()) << unreadable;
                QTest::addRow("%s: nests 200,000 deep", qPrintable(route))
                    << route << SavedState::wrap(route, deeplyNested()) << unreadable;
            }
        }
        // Here the state gets as far as the page and restoreState() throws; the bracket holds the
        // text of the exception, so the whole line is known.
        QTest::addRow("a restore that fails half-way")
            << kFailsRestore << SavedState::wrap(kFailsRestore, "x")
            << u"openPage: the saved state for \"%1\" is not usable (restore went wrong)"_qs.arg(kFailsRestore);
    }
    void unusableSavedStateOpensThePageAsNew()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, saved);
        QFETCH(QString, line);
        ConsoleCapture console;
        // Counted before the open so that the check below can ask for exactly one more item. A
        // page given up half-way through its restore must not stay behind in the window next to
        // the new one.
        const qsizetype shownBefore = m_host->window.contentItem()->childItems().size();
        QPointer<QQuickItem> item = openPage(route, paramsFrom("{}"), u"restored"_qs, saved);
        QVERIFY(item);
        // Exactly one line: the damage is reported, and not reported twice.
        QCOMPARE(linesStarting(console, line), 1);
        // Unusable state is no failed open. The host gets its page and is told so; the console
        // line is the one sign of what was dropped.
        QCOMPARE(lastOpenPageError(), OpenPageError::None);
        // The host was shown exactly the container it got back.
        QCOMPARE(ContainerBridge::instance().container(u"restored"_qs), item.data());
        QCOMPARE(m_host->window.contentItem()->childItems().size(), shownBefore + 1);
        QCOMPARE(item->parentItem(), m_host->window.contentItem());
        releaseContainer(u"restored"_qs);
        QVERIFY(waitUntil([&] { return item.isNull(); }));
    }

    void feedbackFormKeepsTheTypedTexts()
    {
        PageContainer *container = m_host->open(u"comment_suggest"_qs, paramsFrom("{}"));
        QVERIFY(container);
        // Text with a line break and markup has to come back character for character, neither
        // joined into one line nor read as rich text.
        named(container, u"suggestionInput"_qs)->setProperty("text", u"第一行\n<b>第二行</b>"_qs);
        named(container, u"contactInput"_qs)->setProperty("text", u"138 0000"_qs);
        const QString id = container->uniqueId();
        const QByteArray saved = savePageState(id);
        QVERIFY(!saved.isEmpty());
        QVERIFY(m_host->release(container));

        ConsoleCapture console;
        // Opened with openPage() directly, as this overload takes the saved state, and under the
        // same id, which is free again after the release.
        QPointer<QQuickItem> item = openPage(u"comment_suggest"_qs, paramsFrom("{}"), id, saved);
        QVERIFY(item);
        auto *again = ContainerBridge::instance().container(id);
        QCOMPARE(named(again, u"suggestionInput"_qs)->property("text").toString(), u"第一行\n<b>第二行</b>"_qs);
        QCOMPARE(named(again, u"contactInput"_qs)->property("text").toString(), u"138 0000"_qs);
        // The fields on screen and the controllers behind them are compared separately, since a
        // restore could fill one and leave the other empty.
        const auto *state = qobject_cast<CommentSuggest *>(again->page())->state();
        QCOMPARE(state->suggestionController()->text(), u"第一行\n<b>第二行</b>"_qs);
        QCOMPARE(state->contactController()->text(), u"138 0000"_qs);
        // A state that can be used is restored without a word, so a line here would mean that part
        // of it was refused.
        QVERIFY(console.lines().isEmpty());
        QVERIFY(savePageState(u"never-opened"_qs).isEmpty());
        QVERIFY(m_host->release(again));
    }

    // The rows, how far they were paged and the scroll come back without a fetch.
    void messageListKeepsRowsAndScrollWithoutFetching()
    {
        const auto server = startDevServer();
        QVERIFY(server);
        const Params params = std::make_shared<Json>(Json{{"Cookie", "sid=1"}, {"host", toStd(server->baseAddress())}});
        ConsoleCapture console;
        PageContainer *container = m_host->open(u"message_home"_qs, params);
        QVERIFY(container);
        // Saving earlier would keep an unfinished list; this line marks the end of the first
        // fetch.
        QVERIFY(waitUntil([&] { return linesStarting(console, u"message_home: refreshed"_qs) == 1; }, 8000));
        QQuickItem *list = named(container, u"message-list"_qs);
        // The list needs at least 400 pixels beyond its own height, or the scroll position set
        // next could not be held.
        QVERIFY(waitUntil([&] { return list->property("contentHeight").toReal() > list->height() + 400; }));
        // Measured from originY, because a ListView may move the origin of its content and
        // contentY alone would not name the same place after the restore.
        list->setProperty("contentY", list->property("originY").toReal() + 400);
        const QStringList rows = rowTitles(container);
        QVERIFY(rows.size() > 20);
        const QString id = container->uniqueId();
        const QByteArray saved = savePageState(id);
        QVERIFY(m_host->release(container));

        // Removes the "refreshed" line of the first page, so the count of 0 at the end speaks for
        // the restored page alone.
        console.clear();
        const int requestsBefore = server->apiRequestCount();
        QVERIFY(openPage(u"message_home"_qs, params, id, saved));
        PageContainer *again = ContainerBridge::instance().container(id);
        // No turn of the event loop lies between the open and this line: the rows come from the
        // saved bytes and cannot have been fetched.
        QCOMPARE(rowTitles(again), rows); // at once
        QVERIFY(console.contains(u"message_home: restored page=1 rows=%1"_qs.arg(rows.size())));
        QQuickItem *newList = named(again, u"message-list"_qs);
        // The scroll may need a layout first, so it is waited for, within one pixel of the 400
        // saved.
        QVERIFY(waitUntil([&] {
            return qAbs(newList->property("contentY").toReal() - newList->property("originY").toReal() - 400) < 1;
        }));
        // A frame of the restored page has come and gone, and the turns after it.
        QSignalSpy frames(&m_host->window, &QQuickWindow::frameSwapped);
        // Asks for a frame even if nothing has changed, so that the wait for frameSwapped does not
        // depend on the page having something to redraw.
        m_host->window.update();
        QVERIFY(frames.wait(5000));
        processEvents();
        QCOMPARE(server->apiRequestCount(), requestsBefore); // not even started: a slow fetch shows here
        QCOMPARE(linesStarting(console, u"message_home: refreshed"_qs), 0);
        QVERIFY(m_host->release(again));
    }

    // The selection and the directory come back; the pictures are scanned again (they are not
    // part of the saved state and may have changed).
    void albumKeepsSelectionAndDirectory()
    {
        ScriptedMediaHost media;
        // Three keys, so the directory list has three entries, which the waits below look for. The
        // pictures of a and b appear a second time under the key for all images.
        const Map scan{{ChannelValue(u"IsVessikAlbumAllImages"_qs), List{picture(u"/a/1.jpg"_qs, u"/a/1.jpg"_qs),
                                                                         picture(u"/b/2.jpg"_qs, u"/b/2.jpg"_qs),
                                                                         picture(u"/b/3.jpg"_qs, u"/b/3.jpg"_qs)}},
                       {ChannelValue(u"a"_qs), List{picture(u"/a/1.jpg"_qs, u"/a/1.jpg"_qs)}},
                       {ChannelValue(u"b"_qs), List{picture(u"/b/2.jpg"_qs, u"/b/2.jpg"_qs),
                                                    picture(u"/b/3.jpg"_qs, u"/b/3.jpg"_qs)}}};
        media.answerValue(u"scan_image_picker"_qs, scan);
        PageContainer *container = m_host->open(u"album"_qs, paramsFrom(R"({"maxCount":3})"));
        QVERIFY(container);
        auto *page = qobject_cast<AlbumPage *>(container->page());
        QVERIFY(waitUntil([&] { return page->model()->dirList().size() == 3; }));
        // The order of the clicks matters and differs from the order in the grid: picture 1 and
        // then picture 0 give /b/2.jpg, /a/1.jpg. A restore that sorted the selection would be
        // noticed.
        page->model()->clickItem(container->pageItem(), 1);
        page->model()->clickItem(container->pageItem(), 0);
        // Changed after the clicks, whose indexes refer to the directory shown at that time.
        page->state()->selectDir(2);
        QCOMPARE(page->model()->nowDir(), u"b"_qs);
        const QStringList selection = page->model()->selectedList();
        QCOMPARE(selection, (QStringList{u"/b/2.jpg"_qs, u"/a/1.jpg"_qs}));
        const QString id = container->uniqueId();
        const QByteArray saved = savePageState(id);
        QVERIFY(m_host->release(container));

        // The restored page scans again, so the answer is laid out for it before it opens; the
        // count of two scans below confirms that it asked.
        media.answerValue(u"scan_image_picker"_qs, scan);
        QVERIFY(openPage(u"album"_qs, paramsFrom(R"({"maxCount":3})"), id, saved));
        PageContainer *again = ContainerBridge::instance().container(id);
        auto *restored = qobject_cast<AlbumPage *>(again->page());
        QVERIFY(waitUntil([&] { return restored->model()->dirList().size() == 3; }));
        QCOMPARE(restored->model()->nowDir(), u"b"_qs);
        QCOMPARE(restored->model()->selectedList(), selection);
        // The title reaches the view's state on the model's stream, a turn of the loop later.
        QVERIFY(waitUntil([&] { return restored->state()->title()->value().toString() == u"b"; }));
        QCOMPARE(media.requests().count(u"scan_image_picker"_qs), 2);
        // "下一步" hands over the first of the restored selection.
        restored->state()->next();
        // Value 0 is the first close request of this test, so neither the save nor the restore
        // asked for one. The first in click order is handed over, not the first in the directory.
        QCOMPARE(m_host->results.value(0), std::optional(u"/b/2.jpg"_qs));
        QVERIFY(m_host->release(again));
    }

    // A public call from another thread is refused with a console line and does nothing.
    void callsFromAnotherThreadAreRefused()
    {
        PageContainer *container = m_host->open(u"comment_suggest"_qs, paramsFrom("{}"));
        QVERIFY(container);
        const QString id = container->uniqueId();
        const QString address = ApiSettings::baseAddress();
        ConsoleCapture console;
        // A value no refusal returns, so that the null below must have been written by the call.
        // It is compared and never followed. The start values of back and saved do the same job.
        QQuickItem *opened = reinterpret_cast<QQuickItem *>(1);
        BackResult back = BackResult::Handled;
        QByteArray saved = "x";
        // The lambda works on the test's locals by reference, so the test must wait for the thread
        // before it reads them or returns.
        std::unique_ptr<QThread> thread(QThread::create([&] {
            opened = openPage(u"comment_suggest"_qs, paramsFrom("{}"), u"other"_qs);
            back = handleBack(id);
            saved = savePageState(id);
            setPageVisible(id, false);
            releaseContainer(id);
            ApiSettings::setBaseAddress(u"http://127.0.0.1:1"_qs);
            setTextScale(2.0);
            setColorScheme(ColorScheme::Dark);
            setAlbumSelectionListener([](const QString &, const QStringList &) {});
        }));
        thread->start();
        QVERIFY(thread->wait(5000));
        QCOMPARE(opened, nullptr);
        QCOMPARE(back, BackResult::Refused);
        QVERIFY(saved.isEmpty());
        // Nine calls, one line each. A call that stayed silent or reported twice would change the
        // number.
        QCOMPARE(console.lines().size(), 9);
        QCOMPARE(console.lines().value(0),
                 u"openPage: called from another thread than the module's thread; the call is refused. Post it to the "
                 "module's thread: QMetaObject::invokeMethod(qApp, [...] { ... }, Qt::QueuedConnection)"_qs);
        // The fifth call in the thread, so index 4; the lines stand in the order of the calls.
        QVERIFY(console.lines().value(4).startsWith(u"releaseContainer: called from another thread"_qs));
        // Had a refused call queued something for the module's thread, it would run here, before
        // the state is checked.
        processEvents();
        QCOMPARE(ContainerBridge::instance().container(id), container); // still open, still active
        QVERIFY(container->isActive());
        QVERIFY(m_host->closes.isEmpty());
        QCOMPARE(ApiSettings::baseAddress(), address);
        QCOMPARE(textScale(), 1.0);
        QCOMPARE(colorScheme(), ColorScheme::Light);
        QVERIFY(m_host->release(container));
    }

    // Saved state said nothing about the page it comes back to: a restored album never
    // selects more than the maxCount it is opened with.
    void restoredAlbumKeepsToMaxCount_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QStringList>("selection");
        // Of the three saved paths the first two stay, in their saved order; with a maxCount of 0
        // none stays, and without a maxCount all three do.
        QTest::newRow("fewer allowed") << QByteArray(R"({"maxCount":2})") << QStringList{u"/a"_qs, u"/b"_qs};
        QTest::newRow("none allowed") << QByteArray(R"({"maxCount":0})") << QStringList{};
        QTest::newRow("no limit") << QByteArray("{}") << QStringList{u"/a"_qs, u"/b"_qs, u"/c"_qs};
    }
    void restoredAlbumKeepsToMaxCount()
    {
        QFETCH(QByteArray, params);
        QFETCH(QStringList, selection);
        ScriptedMediaHost media;
        media.answerValue(u"scan_image_picker"_qs, Map{});
        // Built directly from its values, with three selected paths, instead of by opening and
        // saving an album: the page that saved them could have been allowed more than the one that
        // restores them.
        const QByteArray saved = SavedState::wrap(u"album"_qs, writeAlbumState({{u"/a"_qs, u"/b"_qs, u"/c"_qs}, QString(), 0}));
        QVERIFY(openPage(u"album"_qs, paramsFrom(params), u"kept"_qs, saved));
        PageContainer *container = ContainerBridge::instance().container(u"kept"_qs);
        // Read straight after the open, so the limit must already hold when openPage() returns,
        // not after a later scan.
        QCOMPARE(qobject_cast<AlbumPage *>(container->page())->model()->selectedList(), selection);
        QVERIFY(m_host->release(container));
    }

    // What savePageState gives for a page with nothing to keep is what its header says: nothing.
    void pageWithNothingToKeepSavesNothing_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::newRow("reputations") << QByteArray(R"({"cookie":"k","userId":7})");
        QTest::newRow("error page") << QByteArray("none");
    }
    void pageWithNothingToKeepSavesNothing()
    {
        QFETCH(QByteArray, params);
        PageContainer *container = m_host->open(u"prestige"_qs, paramsFrom(params));
        QVERIFY(container);
        // Nothing to keep is an empty array, the same answer as for an id that is not open; a host
        // cannot tell the two apart by the bytes.
        QCOMPARE(savePageState(container->uniqueId()), QByteArray());
        QVERIFY(m_host->release(container));
    }

    // One close per page: once it asked, further backs and taps of its back control send
    // nothing more, and the first result stands.
    void aPageAsksToCloseOnce_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("backControl");
        QTest::addColumn<QString>("startLine");
        QTest::addColumn<int>("fetches");
        QTest::newRow("album") << u"album"_qs << QByteArray("{}") << u"albumCancel"_qs << kNoScan << 0;
        QTest::newRow("feedback form") << u"comment_suggest"_qs << QByteArray("{}") << u"navBack"_qs << QString() << 0;
        QTest::newRow("reputations") << u"prestige"_qs << QByteArray(R"({"cookie":"k","userId":7})") << u"backButton"_qs
                                     << QString() << 1;
        QTest::newRow("message list") << u"message_home"_qs << QByteArray("none") << QString() << QString() << 0;
    }
    void aPageAsksToCloseOnce()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, params);
        QFETCH(QString, backControl);
        QFETCH(QString, startLine);
        QFETCH(int, fetches);
        const SilentApi api;
        ConsoleCapture startLines;
        PageContainer *container = m_host->open(route, paramsFrom(params));
        QVERIFY(container);
        QVERIFY2(started(startLines, startLine, api, fetches), qPrintable(startLines.lines().join(u'\n')));
        const QString id = container->uniqueId();
        // Pages with a back control ask for the first close through it and the second time through
        // handleBack(), so the two ways are shown to share one request. The message list has no
        // control and uses handleBack() both times.
        QQuickItem *control = backControl.isEmpty() ? nullptr : named(container, backControl);
        if (control)
            m_host->tap(control);
        else
            QCOMPARE(handleBack(id), BackResult::WillClose);
        processEvents();
        QCOMPARE(m_host->closes, QStringList{id});
        // The answer stays WillClose although no further request is sent: the page is already on
        // its way out, and the host may ask again without harm.
        QCOMPARE(handleBack(id), BackResult::WillClose);
        QCOMPARE(predictBack(id), BackResult::WillClose);
        if (control)
            m_host->tap(control);
        processEvents();
        QCOMPARE(m_host->closes, QStringList{id});
        // Compared as well as closes, so the first result is the one that stands and no second one
        // is added to it.
        QCOMPARE(m_host->results.size(), 1);
        QVERIFY(m_host->release(container));
    }

    // The back can be asked in advance: the album takes it itself while its preview is open,
    // and the host hears of every change, and of the page once as it shows.
    void backIsPredictedAndFollowed()
    {
        QTemporaryDir dir;
        QStringList files;
        for (int i = 0; i < 2; ++i) {
            files << dir.filePath(u"p%1.png"_qs.arg(i));
            QVERIFY(QImage(20, 20, QImage::Format_RGB32).save(files.last()));
        }
        ScriptedMediaHost media;
        media.answerValue(u"scan_image_picker"_qs,
                          Map{{ChannelValue(u"IsVessikAlbumAllImages"_qs), List{picture(files[0], files[0]), picture(files[1], files[1])}}});
        QStringList heard;
        // Writes down each prediction with its page, so the test can compare the whole sequence
        // and notice a repeated message. It refers to a local list and has to be removed before
        // that list ends.
        setBackPredictionListener([&](const QString &uniqueId, BackResult predicted) {
            heard << uniqueId + u' ' + (predicted == BackResult::Handled ? u"Handled"_qs : u"WillClose"_qs);
        });
        // Without the camera the grid has the two pictures and nothing else, which makes
        // rowCount() 2 and cell 1 the second picture.
        PageContainer *container = m_host->open(u"album"_qs, paramsFrom(R"({"needCamera":false})"));
        QVERIFY(container);
        const QString id = container->uniqueId();
        // The first message has come by the time open() returns; the host need not ask for the
        // prediction of a page it has just been shown.
        QCOMPARE(heard, QStringList{id + u" WillClose"_qs});
        QCOMPARE(predictBack(id), BackResult::WillClose);
        auto *page = qobject_cast<AlbumPage *>(container->page());
        QVERIFY(waitUntil([&] { return page->state()->grid()->rowCount() == 2; }));

        page->state()->previewCell(1);
        QVERIFY(page->state()->preview()->isOpen());
        QCOMPARE(predictBack(id), BackResult::Handled);
        QCOMPARE(heard, (QStringList{id + u" WillClose"_qs, id + u" Handled"_qs}));
        // The back closes the preview and not the page, so the prediction falls back to WillClose
        // and the host hears a third message without having asked.
        QCOMPARE(handleBack(id), BackResult::Handled);
        QCOMPARE(predictBack(id), BackResult::WillClose);
        QCOMPARE(heard, (QStringList{id + u" WillClose"_qs, id + u" Handled"_qs, id + u" WillClose"_qs}));
        QVERIFY(m_host->closes.isEmpty());

        QCOMPARE(predictBack(u"never-opened"_qs), BackResult::NoSuchPage);
        // With the listener gone, opening the preview again changes the prediction unheard, and
        // the list stays at three.
        setBackPredictionListener({});
        page->state()->previewCell(0);
        QCOMPARE(heard.size(), 3);
        QVERIFY(m_host->release(container));
    }

    // The calls of this release refuse another thread as every public call does, and their
    // refusals reach Qt's message handler in the module's category.
    void newCallsRefuseAnotherThreadVisibly()
    {
        PageContainer *container = m_host->open(u"comment_suggest"_qs, paramsFrom("{}"));
        QVERIFY(container);
        const QString id = container->uniqueId();
        // A failed open on this thread leaves UnknownRoute as its last error. That value is the
        // mark by which the check further down sees whether the other thread's error has
        // overwritten it.
        QCOMPARE(openPage(u"no-such-route"_qs, paramsFrom("{}"), u"other"_qs), nullptr);
        QCOMPARE(lastOpenPageError(), OpenPageError::UnknownRoute);
        // Installed after the failed open, whose own message must not be among the three counted
        // below.
        LoggedMessages logged;
        BackResult predicted = BackResult::Handled;
        OpenPageError openError = OpenPageError::None;
        bool listenerCalled = false;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            predicted = predictBack(id);
            (void)openPage(u"comment_suggest"_qs, paramsFrom("{}"), u"other"_qs);
            // Has to be read on the thread that made the call, as the last error is kept per
            // thread.
            openError = lastOpenPageError();
            setBackPredictionListener([&](const QString &, BackResult) { listenerCalled = true; });
        }));
        thread->start();
        QVERIFY(thread->wait(5000));
        QCOMPARE(predicted, BackResult::Refused);
        QCOMPARE(openError, OpenPageError::WrongThread);
        QCOMPARE(lastOpenPageError(), OpenPageError::UnknownRoute); // each thread has its own
        {
            // The block ends the lock before the next page is opened. If that open logged
            // something, the handler would wait for the same mutex on the same thread, and a
            // QMutex is not recursive.
            const QMutexLocker lock(&LoggedMessages::mutex);
            // One message each from predictBack, openPage and setBackPredictionListener; asking
            // for the last error is not refused and logs nothing.
            QCOMPARE(LoggedMessages::lines.size(), 3);
            QVERIFY(LoggedMessages::lines.value(0).startsWith(
                u"plivet predictBack: called from another thread than the module's thread; the call is refused."_qs));
        }
        // Showing a page sends a first prediction to a listener, so a listener set by the refused
        // call would be called here.
        PageContainer *second = m_host->open(u"comment_suggest"_qs, paramsFrom("{}"));
        QVERIFY(second);
        QVERIFY(!listenerCalled);
        QVERIFY(m_host->release(second));
        QVERIFY(m_host->release(container));
    }
};

// Supplies main() with an application object and runs the slots of the class. The generated file
// included after it is needed because a class with Q_OBJECT is defined in a source file, not in a
// header.
QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
