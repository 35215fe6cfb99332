/*
 * Checks that late answers reach a receiver only while its AsyncGuard is open and alive, and that
 * exceptions thrown where nobody awaits them end as one console line. Both tests start delayed
 * answers and then turn the event loop with waitUntil until flags or log entries show that they
 * have arrived. The flags and the log are held by shared_ptr, so they can be read after the
 * receiver is deleted. A last processEvents gives a surplus entry the chance to show up before the
 * comparison.
 */
#include "common/async/AsyncGuard.h"
#include "common/async/Stream.h"
#include "common/net/ClientError.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/DelayedAnswer.h"
#include "tests/support/TestSupport.h"

#include <QObject>
#include <QTest>

#include <memory>

using namespace plivet;
using plivet::test::processEvents;
using plivet::test::waitUntil;

namespace {

// A screen object that waits for answers; what reaches it goes into a log that outlives it.
class Receiver : public QObject
{
public:
    explicit Receiver(std::shared_ptr<QStringList> log) : m_log(std::move(log)) {}

    void note(const QString &line) { m_log->append(line); }

    // Part of the receiver, so deleting the receiver also ends the guard and the tickets taken
    // from it.
    AsyncGuard guard;

private:
    std::shared_ptr<QStringList> m_log;
};

// What happens to the receiver while its answers are under way: Closed calls guard.close() and
// leaves the object alive, Destroyed deletes it without closing first.
enum class Fate { Kept, Closed, Destroyed };

// How a failing piece of code is reached.
enum class Route { WrappedHandler, DeliveredValue, DeliveredError, DetachedCoroutine };

// What a careless handler throws: a client failure whose request carried the login cookie.
[[noreturn]] void throwWithCookie()
{
    auto request = std::make_shared<HttpRequest>();
    // The test searches the console line for both values, so neither may be reworded here alone.
    request->headers() = Json{{"Cookie", "session=secret-cookie"}, {"version", "9.9"}};
    throw ClientError(ClientErrorKind::other, u"handler gave up"_qs, request);
}

// Throws after the co_await, so the exception arises when the event loop resumes the coroutine and
// not inside the call that started it.
QCoro::Task<> failingLater()
{
    co_await test::delayedAnswer(1, false);
    throwWithCookie();
}

} // namespace

Q_DECLARE_METATYPE(Fate)
Q_DECLARE_METATYPE(Route)

class TestAsyncGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersReachOnlyAnOpenLiveReceiver_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<Fate>("fate");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("value, kept") << false << Fate::Kept << QStringList{u"value 7"_qs, u"wrapped 7"_qs};
        QTest::newRow("error, kept") << true << Fate::Kept << QStringList{u"error FormatException: bad"_qs, u"wrapped error"_qs};
        QTest::newRow("value, closed") << false << Fate::Closed << QStringList{};
        QTest::newRow("error, closed") << true << Fate::Closed << QStringList{};
        QTest::newRow("value, destroyed") << false << Fate::Destroyed << QStringList{};
        QTest::newRow("error, destroyed") << true << Fate::Destroyed << QStringList{};
    }

    // Both ways of handing an answer over (deliver, and a wrapped handler called from a
    // coroutine's own continuation) drop it once the receiver is closed or gone.
    void answersReachOnlyAnOpenLiveReceiver()
    {
        QFETCH(bool, fails);
        QFETCH(Fate, fate);
        QFETCH(QStringList, expected);

        auto log = std::make_shared<QStringList>();
        auto *receiver = new Receiver(log);
        // Set by the answer itself and not by a handler, so the test can wait for an arrival even
        // when the guard drops the answer.
        auto delivered = std::make_shared<bool>(false);
        auto wrappedArrived = std::make_shared<bool>(false);

        receiver->guard.deliver(
            test::delayedAnswer(7, fails, delivered),
            [receiver](int value) { receiver->note(u"value %1"_qs.arg(value)); },
            [receiver](const std::exception_ptr &error) { receiver->note(u"error "_qs + errorText(error)); });
        // The inner handlers hold a plain pointer to the receiver. In the destroyed rows the guard
        // has to drop the call before that pointer is used.
        const auto onValue = receiver->guard.wrap([receiver](int value) { receiver->note(u"wrapped %1"_qs.arg(value)); });
        const auto onError = receiver->guard.wrap([receiver] { receiver->note(u"wrapped error"_qs); });
        // Everything comes in as a parameter, because parameters are copied into the coroutine's
        // frame, while captures would be gone with this temporary lambda before the answer
        // arrives. The returned task is not kept; the coroutine runs on without it.
        [](QCoro::Task<int> answer, auto onValue, auto onError) -> QCoro::Task<> {
            try {
                onValue(co_await std::move(answer));
            } catch (...) {
                onError();
            }
        }(test::delayedAnswer(7, fails, wrappedArrived), onValue, onError);

        // Taken while the receiver is still open, then asked again after the close or delete, so a
        // ticket has to outlive its guard.
        const AsyncGuard::Ticket ticket = receiver->guard.ticket();
        // Happens after both answers were requested and before the event loop runs, so neither has
        // been delivered yet. The exchange leaves receiver null, which makes the delete at the end
        // harmless.
        if (fate == Fate::Closed)
            receiver->guard.close();
        else if (fate == Fate::Destroyed)
            delete std::exchange(receiver, nullptr);
        QCOMPARE(ticket.alive(), fate == Fate::Kept);

        QVERIFY(waitUntil([&] { return *delivered && *wrappedArrived; }));
        processEvents();
        QCOMPARE(*log, expected);
        delete receiver;
    }

    void failuresNobodyAwaitsArePrinted_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QString>("expected");
        // A handler is reported under the function that passed it to the guard, so renaming the
        // test changes this text. A detached coroutine is reported under the name given to
        // runDetached.
        const QString handlerOf = u"UNHANDLED result handler of TestAsyncGuard::failuresNobodyAwaitsArePrinted: "_qs;
        const QString failure = u"ClientError [other]: handler gave up"_qs;
        QTest::newRow("wrapped handler") << Route::WrappedHandler << handlerOf + failure;
        QTest::newRow("delivered value") << Route::DeliveredValue << handlerOf + failure;
        QTest::newRow("delivered error") << Route::DeliveredError << handlerOf + failure;
        QTest::newRow("detached coroutine") << Route::DetachedCoroutine << u"UNHANDLED a refresh: "_qs + failure;
    }

    // A handler or coroutine that throws where nobody awaits it gets one console line naming
    // it (and no header value); nothing escapes into the event loop, and the next answer on the
    // same route still arrives.
    void failuresNobodyAwaitsArePrinted()
    {
        QFETCH(Route, route);
        QFETCH(QString, expected);
        ConsoleCapture console;
        auto log = std::make_shared<QStringList>();
        Receiver receiver(log);
        auto arrived = std::make_shared<bool>(false);
        const auto note = [&receiver](int value) { receiver.note(u"value %1"_qs.arg(value)); };

        // Each route first fails on 1 and then handles 2, so "value 2" in the log proves that the
        // failure did not stop what came after it.
        switch (route) {
        case Route::WrappedHandler: {
            StreamController<int> values;
            const auto onValue = receiver.guard.wrap([note](int value) {
                if (value == 1)
                    throwWithCookie();
                note(value);
            });
            values.stream().listen(onValue);
            values.add(1);
            values.add(2);
            values.close();
            break;
        }
        // The error handler given here ignores what it gets, so the console line shows that an
        // exception from the value handler is not passed to it.
        case Route::DeliveredValue:
            receiver.guard.deliver(test::delayedAnswer(1, false), [](int) { throwWithCookie(); },
                                   [](const std::exception_ptr &) {});
            receiver.guard.deliver(test::delayedAnswer(2, false, arrived), note, [](const std::exception_ptr &) {});
            break;
        // The first answer itself fails, which brings the error handler into play, and it is that
        // handler which throws.
        case Route::DeliveredError:
            receiver.guard.deliver(test::delayedAnswer(1, true), [](int) {},
                                   [](const std::exception_ptr &) { throwWithCookie(); });
            receiver.guard.deliver(test::delayedAnswer(2, false, arrived), note, [](const std::exception_ptr &) {});
            break;
        case Route::DetachedCoroutine:
            runDetached(u"a refresh"_qs, failingLater());
            receiver.guard.deliver(test::delayedAnswer(2, false, arrived), note, [](const std::exception_ptr &) {});
            break;
        }

        // Waits for both signs, since the printed line and the second value need not come in a
        // fixed order.
        QVERIFY(waitUntil([&] { return log->contains(u"value 2"_qs) && !console.lines().isEmpty(); }));
        processEvents();
        // Compares the whole list, so a failure that was printed twice would be noticed as well.
        QCOMPARE(console.lines(), QStringList{expected});
        QCOMPARE(*log, QStringList{u"value 2"_qs});
        QVERIFY(!console.lines().constFirst().contains(u"secret-cookie"_qs));
        QVERIFY(!console.lines().constFirst().contains(u"9.9"_qs));
    }
};

QTEST_GUILESS_MAIN(TestAsyncGuard)
#include "tst_async_guard.moc"
