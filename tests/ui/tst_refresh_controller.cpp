/*
 * Tests the state machine of RefreshController without a list or window, by making the calls a
 * control and a page would make. Driver turns a line of words into those calls and records the
 * header states, footer states and requests that follow. The table in stateMachine_data() compares
 * these records in full, so a state that is skipped, repeated or added fails a row. Two further
 * tests cover a completion reported from inside the request signal, and the texts shown along a
 * whole run.
 */
#include "common/ui/RefreshController.h"
#include "tests/support/TestSupport.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

using namespace plivet;
using plivet::test::waitUntil;
using Header = RefreshController::HeaderState;
using Footer = RefreshController::FooterState;

namespace {

// Works for enums registered with the meta-object system; a value without a key gives an empty
// name, which would show as a gap in the trail.
template<class E>
QString nameOf(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

// Drives a controller with a small script, one step per word:
//   down:N / up:N   a finger drags the list N px past its top / its end
//   bounce:N        the list overshoots its top by N px without a finger (a fling)
//   release         the finger lifts
//   shown           the control's first frame was presented
//   request         a refresh started without a pull
//   refreshed / loaded / nodata / refreshfailed / loadfailed   the page's reports
//   settle          the "completed" (or "failed") display runs out
//   nopulldown      pull-down switched off
// and records every header and footer state it passes through.
struct Driver
{
    // The trails hold changes only. The starting Idle is not recorded, so a side that nothing
    // touched compares equal to an empty text.
    explicit Driver(bool refreshOnFirstShow)
        : controller(refreshOnFirstShow)
    {
        // Short, so that each "settle" step costs little time.
        controller.setCompletedDuration(20);
        // The name is read inside the handler, so the controller must store its new state before
        // it signals.
        QObject::connect(&controller, &RefreshController::headerStateChanged, &controller,
                         [this] { headerTrail << nameOf(controller.headerState()); });
        QObject::connect(&controller, &RefreshController::footerStateChanged, &controller,
                         [this] { footerTrail << nameOf(controller.footerState()); });
        QObject::connect(&controller, &RefreshController::refreshRequested, &controller, [this] { ++refreshes; });
        QObject::connect(&controller, &RefreshController::loadRequested, &controller, [this] { ++loads; });
    }

    // Steps run at once, one after another; only "settle" runs the event loop. State is kept
    // between calls, so a script can be split over several runs. A failed check leaves just this
    // function, so the caller has to ask whether the test failed.
    void run(const QString &script)
    {
        for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
            const QString verb = step.section(u':', 0, 0);
            // "down:90" gives the verb "down" and 90; a word without a colon gives 0.
            const qreal amount = step.section(u':', 1, 1).toDouble();
            if (verb == u"down" || verb == u"up") {
                // Sent for every drag step, so "down:40 down:80" starts the drag twice without a
                // release between; a repeated start must not reset the pull.
                controller.dragStarted();
                controller.setOverscroll(verb == u"down" ? amount : 0, verb == u"up" ? amount : 0);
            } else if (verb == u"bounce") {
                // No dragStarted() here: that is all that tells a fling from a finger.
                controller.setOverscroll(amount, 0);
            } else if (verb == u"release") {
                controller.dragReleased();
            } else if (verb == u"shown") {
                controller.firstFrameShown();
            } else if (verb == u"request") {
                controller.requestRefresh();
            } else if (verb == u"refreshed") {
                controller.refreshCompleted();
            } else if (verb == u"loaded") {
                controller.loadComplete();
            } else if (verb == u"nodata") {
                controller.loadNoData();
            } else if (verb == u"refreshfailed") {
                controller.refreshFailed();
            } else if (verb == u"loadfailed") {
                controller.loadFailed();
            } else if (verb == u"settle") {
                // Waits for the end of the display, not for Idle, because a finger still down can
                // take the header straight on to Armed.
                QVERIFY(waitUntil([this] {
                    return controller.headerState() != Header::Completed && controller.headerState() != Header::Failed;
                }, 2000));
            } else if (verb == u"nopulldown") {
                controller.setPullDownEnabled(false);
            } else {
                // Without this a mistyped word would be skipped and the row might still pass.
                QFAIL(qPrintable(u"unknown step "_qs + step));
            }
        }
    }

    RefreshController controller;
    QStringList headerTrail;
    QStringList footerTrail;
    int refreshes = 0;
    int loads = 0;
};

} // namespace

class TestRefreshController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a script, the two expected trails and the number of requests. Rows are
    // independent, as each gets a new Driver.
    void stateMachine_data()
    {
        QTest::addColumn<bool>("refreshOnFirstShow");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("headerTrail");
        QTest::addColumn<QString>("footerTrail");
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<int>("loads");

        // Trigger distances are the defaults: 80 px down, 56 px up.
        QTest::newRow("pull below threshold, release") << false << "down:10 down:79 release" << "Pulling Idle" << "" << 0 << 0;
        // 40 gives Pulling and 80 gives Armed, so the threshold itself counts as reached; 120
        // changes nothing more.
        QTest::newRow("pull past threshold arms") << false << "down:40 down:80 down:120" << "Pulling Armed" << "" << 0 << 0;
        // A first step of 90 goes to Armed without passing through Pulling; falling back to 50
        // disarms, and the release then requests nothing.
        QTest::newRow("back below threshold disarms") << false << "down:90 down:50 release" << "Armed Pulling Idle" << "" << 0 << 0;
        QTest::newRow("back to the top while dragging") << false << "down:30 down:0 release" << "Pulling Idle" << "" << 0 << 0;
        QTest::newRow("release when armed refreshes") << false << "down:90 release" << "Armed Refreshing" << "" << 1 << 0;
        QTest::newRow("refresh cycle back to idle")
            << false << "down:90 release refreshed settle" << "Armed Refreshing Completed Idle" << "" << 1 << 0;
        QTest::newRow("completion while idle is ignored") << false << "refreshed loaded" << "" << "" << 0 << 0;
        QTest::newRow("completion while pulling is ignored") << false << "down:90 refreshed" << "Armed" << "" << 0 << 0;
        QTest::newRow("second completion during the completed display")
            << false << "down:90 release refreshed refreshed settle refreshed" << "Armed Refreshing Completed Idle" << ""
            << 1 << 0;
        // Both ways to start a refresh, a pull and a direct request, are refused while one runs.
        QTest::newRow("second pull while refreshing is ignored")
            << false << "down:90 release down:150 release request" << "Armed Refreshing" << "" << 1 << 0;
        QTest::newRow("pull during the completed display is ignored")
            << false << "down:90 release refreshed down:150 release settle" << "Armed Refreshing Completed Idle" << ""
            << 1 << 0;
        // The 100 px pull is held back during the display. When that ends the header passes
        // through Idle and, with the finger still 100 px down, arms at once, so the release makes
        // a second request.
        QTest::newRow("finger still down after the completed display")
            << false << "down:90 release refreshed down:100 settle release"
            << "Armed Refreshing Completed Idle Armed Refreshing" << "" << 2 << 0;
        QTest::newRow("a fling's overshoot does not arm") << false << "bounce:200 bounce:0 release" << "" << "" << 0 << 0;
        QTest::newRow("pull-down switched off") << false << "nopulldown down:120 release" << "" << "" << 0 << 0;

        QTest::newRow("first frame refreshes once")
            << true << "shown refreshed settle shown" << "Refreshing Completed Idle" << "" << 1 << 0;
        QTest::newRow("first frame without the option") << false << "shown" << "" << "" << 0 << 0;
        // The first frame uses up its one refresh even when another is already running, so the
        // later "shown" starts nothing.
        QTest::newRow("first frame during a refresh is spent")
            << true << "request shown refreshed settle shown" << "Refreshing Completed Idle" << "" << 1 << 0;

        // The footer has no counterpart to Pulling: 55 px, one below the trigger, leave its trail
        // empty.
        QTest::newRow("pull up below threshold") << false << "up:55 release" << "" << "" << 0 << 0;
        QTest::newRow("load cycle") << false << "up:30 up:60 release loaded" << "" << "Armed Loading Idle" << 0 << 1;
        QTest::newRow("second pull-up while loading is ignored")
            << false << "up:60 release up:90 release" << "" << "Armed Loading" << 0 << 1;
        QTest::newRow("load completion while idle is ignored") << false << "loaded up:60 loaded" << "" << "Armed" << 0 << 0;
        QTest::newRow("refresh completion during a load leaves the footer")
            << false << "up:60 release refreshed loaded" << "" << "Armed Loading Idle" << 0 << 1;
        // NoMore refuses the pull of 90, then the new refresh sets the footer to Idle. The last
        // pull-up is refused for another reason: that refresh is still running.
        QTest::newRow("no more data stops loads until a refresh")
            << false << "up:60 release nodata up:90 release down:90 release up:90 release"
            << "Armed Refreshing" << "Armed Loading NoMore Idle" << 1 << 1;
        QTest::newRow("no pull-up while refreshing") << false << "request up:90 release" << "Refreshing" << "" << 1 << 0;

        QTest::newRow("failed refresh shows, then rests")
            << false << "down:90 release refreshfailed settle" << "Armed Refreshing Failed Idle" << "" << 1 << 0;
        // A failure may follow a completion for the same run, and replaces the completed display
        // directly.
        QTest::newRow("failure after the completion was reported")
            << false << "request refreshed refreshfailed settle" << "Refreshing Completed Failed Idle" << "" << 1 << 0;
        // The late failure is shown even from Idle, and needs its own "settle" to go away.
        QTest::newRow("failure after the header came to rest")
            << false << "request refreshed settle refreshfailed settle" << "Refreshing Completed Idle Failed Idle" << ""
            << 1 << 0;
        QTest::newRow("a refresh fails once")
            << false << "request refreshfailed settle refreshfailed" << "Refreshing Failed Idle" << "" << 1 << 0;
        QTest::newRow("failures without a run are ignored") << false << "refreshfailed loadfailed" << "" << "" << 0 << 0;
        // A late failure must not take the header away from a finger that is pulling it.
        QTest::newRow("refresh failure while a finger pulls is ignored")
            << false << "request refreshed settle down:40 refreshfailed" << "Refreshing Completed Idle Pulling" << ""
            << 1 << 0;
        // Unlike the completed display with the finger still down, the finger has lifted before
        // this one ends, so the header just goes to Idle.
        QTest::newRow("no pull-down during the failed display")
            << false << "request refreshfailed down:120 release settle" << "Refreshing Failed Idle" << "" << 1 << 0;
        // 30 px leave the failure in place without a trail entry; 60 px arm, and the release makes
        // the second load request.
        QTest::newRow("failed load stays until the next pull-up, which loads again")
            << false << "up:60 release loadfailed up:30 up:60 release loaded" << ""
            << "Armed Loading Failed Armed Loading Idle" << 0 << 2;
        // Dropping below the trigger returns to Failed, not Idle, so the failure stays in view
        // until a load is really retried.
        QTest::newRow("short pull-up keeps the failure")
            << false << "up:60 release loadfailed up:60 up:20 release" << "" << "Armed Loading Failed Armed Failed" << 0 << 1;
        QTest::newRow("refresh lifts a failed load")
            << false << "up:60 release loadfailed down:90 release" << "Armed Refreshing" << "Armed Loading Failed Idle"
            << 1 << 1;
        // Loading blocks the pull and the direct request alike, so the header trail stays empty.
        QTest::newRow("no pull-down while loading")
            << false << "up:60 release down:120 release request" << "" << "Armed Loading" << 0 << 1;
    }

    void stateMachine()
    {
        QFETCH(bool, refreshOnFirstShow);
        QFETCH(QString, script);
        QFETCH(QString, headerTrail);
        QFETCH(QString, footerTrail);
        QFETCH(int, refreshes);
        QFETCH(int, loads);

        Driver driver(refreshOnFirstShow);
        driver.run(script);
        // A failure inside run() does not end this function; comparing a half-run script would
        // only add misleading failures.
        if (QTest::currentTestFailed())
            return;
        // Joined into one text, so a mismatch prints the whole path and not just a differing
        // entry.
        QCOMPARE(driver.headerTrail.join(u' '), headerTrail);
        QCOMPARE(driver.footerTrail.join(u' '), footerTrail);
        QCOMPARE(driver.refreshes, refreshes);
        QCOMPARE(driver.loads, loads);
    }

    // The page's refresh callback may report completion before the request signal returns.
    void completionInsideTheRequest()
    {
        RefreshController controller;
        controller.setCompletedDuration(0);
        // The handler runs inside requestRefresh(). The controller must therefore be in Refreshing
        // before it signals, or this completion would count as one without a run.
        connect(&controller, &RefreshController::refreshRequested, &controller, [&] { controller.refreshCompleted(); });
        QVERIFY(controller.requestRefresh());
        QCOMPARE(controller.headerState(), Header::Completed);
        // Even a duration of 0 leaves Completed visible when the request returns; Idle comes
        // later, through the event loop.
        QVERIFY(waitUntil([&] { return controller.headerState() == Header::Idle; }));
        // A nested completion must leave nothing behind that refuses the next request.
        QVERIFY(controller.requestRefresh());
    }

    // One driver goes through the whole sequence, so the order matters: each run continues from
    // the state that the one before left.
    void texts()
    {
        Driver driver(false);
        QCOMPARE(driver.controller.headerText(), u"下拉刷新"_qs);
        QCOMPARE(driver.controller.footerText(), u"上拉加载更多"_qs);
        driver.run(u"down:90"_qs);
        QCOMPARE(driver.controller.headerText(), u"释放立即刷新"_qs);
        driver.run(u"release"_qs);
        QCOMPARE(driver.controller.headerText(), u"正在刷新…"_qs);
        QVERIFY(driver.controller.headerHeld());
        driver.run(u"refreshed"_qs);
        QCOMPARE(driver.controller.headerText(), u"刷新完成"_qs);
        driver.run(u"settle up:60"_qs);
        QCOMPARE(driver.controller.footerText(), u"释放立即加载"_qs);
        driver.run(u"release"_qs);
        QCOMPARE(driver.controller.footerText(), u"正在加载…"_qs);
        QVERIFY(driver.controller.footerHeld());
        driver.run(u"nodata"_qs);
        QCOMPARE(driver.controller.footerText(), u"没有更多数据了"_qs);
        // Besides failing, this refresh lifts NoMore from the footer; without it the pull-up below
        // could not load.
        driver.run(u"down:90 release refreshfailed"_qs);
        QCOMPARE(driver.controller.headerText(), u"刷新失败"_qs);
        QVERIFY(driver.controller.headerHeld());
        driver.run(u"settle up:60 release loadfailed"_qs);
        QCOMPARE(driver.controller.footerText(), u"加载失败，上拉重试"_qs);
        // Held covers the failure too, so its text stays on view until the next pull-up.
        QVERIFY(driver.controller.footerHeld());
    }
};

// The controller needs no window; a core application's event loop is enough for its display to run
// out.
QTEST_GUILESS_MAIN(TestRefreshController)
#include "tst_refresh_controller.moc"
