/*
 * Checks the order and timing of events from streams and live data. A typical test feeds a source,
 * attaches a listener that writes what it gets as text, and turns the event loop. Since delivery
 * waits for a later turn, the list is checked as empty before that turn and in full after it. A
 * failure travels as an event of its own and is followed by the end, while misuse throws
 * StateError at the call.
 */
#include "common/async/Stream.h"
#include "common/live/LiveData.h"
#include "tests/support/DelayedAnswer.h"
#include "tests/support/TestSupport.h"

#include <QObject>
#include <QTest>

using namespace plivet;
using plivet::test::processEvents;
using plivet::test::waitUntil;

namespace {

struct Recorder
{
    QStringList events;
    // The three callbacks capture this, so the Recorder must stay alive until the end has been
    // delivered or the subscription is cancelled.
    Subscription listen(const Stream<int> &s, QObject *context = nullptr)
    {
        return s.listen([this](int v) { events << QString::number(v); },
                        [this](std::exception_ptr e) { events << u"error:"_qs + errorText(e); },
                        [this] { events << u"done"_qs; }, context);
    }
};

} // namespace

class TestStream : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buffersInOrderAndDeliversOnALaterTurn()
    {
        StreamController<int> c;
        c.add(1);
        c.add(2);
        Recorder r;
        r.listen(c.stream());
        QVERIFY(r.events.isEmpty()); // never inside add() or listen()
        c.add(3);
        c.close();
        QVERIFY(r.events.isEmpty());
        processEvents();
        QCOMPARE(r.events, (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"done"_qs}));
    }

    void refusesSecondListenerAndEventsAfterClose()
    {
        StreamController<int> c;
        auto a = c.stream();
        auto b = c.stream();
        QVERIFY(a == b);
        Recorder r;
        r.listen(a);
        QVERIFY_THROWS_EXCEPTION(StateError, r.listen(b));
        c.close();
        QVERIFY_THROWS_EXCEPTION(StateError, c.add(1));
        try {
            // The macro above checks only the type of the exception; this second call is there to
            // read its text.
            c.add(1);
        } catch (const StateError &e) {
            QVERIFY(e.toString().startsWith(u"Bad state: "_qs));
        }
        processEvents(); // the end reaches the listener before it goes out of scope
        QCOMPARE(r.events, QStringList{u"done"_qs});
    }

    void cancelAndDeadContextStopDelivery()
    {
        StreamController<int> c1;
        Recorder r1;
        auto sub = r1.listen(c1.stream());
        c1.add(1);
        // The 1 is already buffered here, so cancelling must also drop what waits for the next
        // turn.
        sub.cancel();
        processEvents();
        QVERIFY(r1.events.isEmpty());

        StreamController<int> c2;
        Recorder r2;
        auto *context = new QObject;
        r2.listen(c2.stream(), context);
        c2.add(1);
        delete context;
        processEvents();
        QVERIFY(r2.events.isEmpty());
    }

    void mapTurnsAThrowIntoTheError()
    {
        StreamController<int> c;
        auto mapped = c.stream().map([](int v) {
            if (v == 2)
                throw TypeError(u"two"_qs);
            return v * 10;
        });
        Recorder r;
        r.listen(mapped);
        // 1 arrives as 10; 2 throws inside the mapping and arrives as an error. The error does not
        // end the mapped stream, so the close still comes through as "done".
        c.add(1);
        c.add(2);
        c.close();
        QVERIFY(waitUntil([&] { return r.events.size() == 3; }));
        QCOMPARE(r.events, (QStringList{u"10"_qs, u"error:TypeError: two"_qs, u"done"_qs}));
    }

    void oneShotDeliversOneValueOrOneError_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("value") << false << QStringList{u"7"_qs, u"done"_qs};
        QTest::newRow("error") << true << QStringList{u"error:FormatException: bad"_qs, u"done"_qs};
    }
    void oneShotDeliversOneValueOrOneError()
    {
        QFETCH(bool, fail);
        QFETCH(QStringList, expected);
        auto stream = oneShot(test::delayedAnswer(7, fail));
        Recorder r;
        r.listen(stream);
        QVERIFY(waitUntil([&] { return r.events.contains(u"done"_qs); }));
        QCOMPARE(r.events, expected);
    }

    void liveDataKeepsLatestValueAndPublishesAbsentOnes()
    {
        LiveData<int> live;
        QVERIFY(!live.value());
        live.notifyView(1);
        live.notifyView(2);
        QCOMPARE(live.value(), std::optional<int>(2));
        QStringList got;
        // The listener comes after both publishes: value() holds only the 2, but the stream has
        // buffered the 1 as well.
        live.stream().listen([&](std::optional<int> v) { got << (v ? QString::number(*v) : u"absent"_qs); }, {},
                             [&] { got << u"done"_qs; });
        live.notifyView(std::nullopt);
        QVERIFY(!live.value());
        // Ends the stream behind the buffered values, so "done" comes last; from here on
        // notifyView throws.
        live.dispost();
        QVERIFY(got.isEmpty());
        processEvents();
        QCOMPARE(got, (QStringList{u"1"_qs, u"2"_qs, u"absent"_qs, u"done"_qs}));
        QVERIFY(live.stream() == live.stream());
        QVERIFY_THROWS_EXCEPTION(StateError, live.notifyView(3));
    }
};

QTEST_GUILESS_MAIN(TestStream)
#include "tst_stream.moc"
