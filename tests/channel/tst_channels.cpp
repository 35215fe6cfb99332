/*
 * Drives method and event channels from both ends of an in-process link: the module side calls or
 * listens, the host side answers through handlers, typed results or raw bytes. Messages arrive on
 * later turns of the event loop, so a test starts something, waits with waitUntil or finish, and
 * then compares what the two sides recorded. Where nothing more may arrive, processEvents runs
 * first to give a stray message its chance. Each test builds its own link, so handlers do not
 * carry over; the default messenger is shared by the whole process, and the test that replaces it
 * also resets it.
 */
#include "tests/support/TaskOutcome.h"

#include "channel/ChannelCodec.h"
#include "channel/EventChannel.h"
#include "channel/InProcessMessenger.h"
#include "channel/MethodChannel.h"

#include <QTest>

using namespace plivet;
using namespace plivet::test;

namespace {

// Both sides must use the same name for a message to find its handler. The expected error texts
// below spell it out, so a new name has to be changed there as well.
const QString kChannel = u"test_channel"_qs;

// What a subscriber saw, in order: values by their text form, errors, the end.
struct EventLog
{
    QStringList events;
    // The three callbacks capture this, so the log must stay alive and at the same address for as
    // long as the stream can deliver. The tests declare the log before the subscription for that
    // reason: locals are destroyed in reverse order.
    Subscription listen(const Stream<ChannelValue> &stream)
    {
        return stream.listen([this](const ChannelValue &v) { events << v.toText(); },
                             [this](std::exception_ptr e) { events << u"error "_qs + errorText(e); },
                             [this] { events << u"done"_qs; });
    }
};

} // namespace

class TestChannels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pins the exact bytes in both directions, with a raw handler in place of a MethodChannel on
    // the host side, so a codec that changed its writer and reader together would still fail here.
    void callAndReplyTravelAsBytesOnLaterTurns()
    {
        InProcessMessenger link;
        QList<QByteArray> received;
        link.hostSide().setMessageHandler(kChannel, [&](const QByteArray &message, const BinaryMessenger::ReplyCallback &reply) {
            received << message;
            reply(QByteArray::fromHex("0006026869")); // success, the text "hi"
        });
        const MethodChannel channel(kChannel, &link.moduleSide());
        auto outcome = watch(channel.invokeMethod(u"greet"_qs, ChannelValue::List{1}));
        QVERIFY(received.isEmpty()); // nothing happens inside the call
        QVERIFY(waitUntil([&] { return outcome->done; }));
        // The method name comes first as a text (06, length 05, the letters of "greet"), then the
        // arguments: a list of one element (0b 01) holding the integer 1 as 03 and four bytes,
        // lowest first.
        QCOMPARE(received, QList<QByteArray>{QByteArray::fromHex("06056772656574" "0b01" "0301000000")});
        QVERIFY(!outcome->error);
        QCOMPARE(*outcome->value->asString(), u"hi"_qs);
    }

    void failuresOfACall_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("error");
        QTest::newRow("error envelope")
            << encodeEnvelope(ReplyEnvelope::error(u"E_DENIED"_qs, u"no access"_qs, ChannelValue::Map{{u"dir"_qs, u"DCIM"_qs}}))
            << u"PlatformException(E_DENIED, no access, {dir: DCIM})"_qs;
        QTest::newRow("error without message or details")
            << encodeEnvelope(ReplyEnvelope::error(u"E"_qs)) << u"PlatformException(E, , null)"_qs;
        QTest::newRow("nobody answers")
            << QByteArray() << u"MissingPluginException(No implementation found for method greet on channel test_channel)"_qs;
        // The envelope says success (00) and announces a text (06) of five bytes (05), but only
        // one byte follows. The reported position 3 is where the text itself should begin, counted
        // from zero.
        QTest::newRow("unreadable reply")
            << QByteArray::fromHex("00060561") << u"FormatException: Malformed channel message at byte 3: text of 5 bytes"_qs;
    }

    void failuresOfACall()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, error);
        InProcessMessenger link;
        link.hostSide().setMessageHandler(kChannel, [reply](const QByteArray &, const BinaryMessenger::ReplyCallback &answer) {
            answer(reply);
        });
        const auto outcome = finish(MethodChannel(kChannel, &link.moduleSide()).invokeMethod(u"greet"_qs));
        QVERIFY(outcome.done && !outcome.value);
        // Only the start is compared, so an exception may add further detail to its text without
        // failing the row.
        QVERIFY2(errorText(outcome.error).startsWith(error), qPrintable(errorText(outcome.error)));
    }

    // A channel without a handler and a handler that answers notImplemented end in the same
    // exception type, so a caller can treat both alike. The module channel is created before the
    // handler is set and still reaches it, because the handler is looked up when a message
    // arrives.
    void missingHandlerAndNotImplementedAreMissingPlugin()
    {
        InProcessMessenger link;
        const MethodChannel module(kChannel, &link.moduleSide());
        auto outcome = finish(module.invokeMethod(u"scan"_qs));
        auto missing = errorOf<MissingPluginException>(outcome.error);
        QVERIFY(missing);
        QCOMPARE(missing->message(), u"No implementation found for method scan on channel test_channel"_qs);

        // The MethodChannel here is a temporary that is gone after this statement. The handler
        // stays registered with the messenger under the channel's name, which several tests below
        // rely on too.
        MethodChannel(kChannel, &link.hostSide()).setMethodCallHandler([](const MethodCall &, const MethodResult &result) {
            result.notImplemented();
        });
        outcome = finish(module.invokeMethod(u"other"_qs));
        missing = errorOf<MissingPluginException>(outcome.error);
        QVERIFY(missing);
        QVERIFY(missing->message().startsWith(u"No implementation found for method other on channel test_channel"_qs));
    }

    void outstandingCallsGetTheirOwnReplies()
    {
        InProcessMessenger link;
        QList<std::pair<MethodCall, MethodResult>> pending;
        MethodChannel(kChannel, &link.hostSide()).setMethodCallHandler([&](const MethodCall &call, const MethodResult &result) {
            pending.append({call, result});
        });
        const MethodChannel module(kChannel, &link.moduleSide());
        auto first = watch(module.invokeMethod(u"a"_qs, 1));
        auto second = watch(module.invokeMethod(u"b"_qs, 2));
        QVERIFY(waitUntil([&] { return pending.size() == 2; }));
        QCOMPARE(pending[0].first.method, u"a"_qs);
        QVERIFY(pending[1].first.arguments == ChannelValue(2));
        // Answers go out in the opposite order to the calls, so replies matched by arrival instead
        // of by call would give "second" to the first caller.
        pending[1].second.success(u"second"_qs);
        pending[0].second.error(u"E"_qs, u"first failed"_qs);
        pending[0].second.success(u"too late"_qs); // a second answer is ignored
        QVERIFY(waitUntil([&] { return first->done && second->done; }));
        QCOMPARE(*second->value->asString(), u"second"_qs);
        QCOMPARE(errorOf<PlatformException>(first->error)->message(), u"first failed"_qs);
    }

    // A native half that lets go of a call without answering ends it with an error instead of
    // leaving it (and whoever waits on it) suspended for ever.
    void droppedReplyEndsTheCall()
    {
        InProcessMessenger link;
        std::optional<MethodResult> held;
        MethodChannel(kChannel, &link.hostSide()).setMethodCallHandler([&](const MethodCall &, const MethodResult &result) {
            held = result;
        });
        auto outcome = watch(MethodChannel(kChannel, &link.moduleSide()).invokeMethod(u"scan"_qs));
        QVERIFY(waitUntil([&] { return held.has_value(); }));
        // The handler has returned, so this was the last copy of the result that the test kept.
        // Letting go of it is what triggers the no_reply error; a copy held elsewhere would keep
        // the call open.
        held.reset();
        QVERIFY(!outcome->done); // ended on a later turn, not inside the release
        QVERIFY(waitUntil([&] { return outcome->done; }));
        const auto error = errorOf<PlatformException>(outcome->error);
        QVERIFY2(error, qPrintable(errorText(outcome->error)));
        QCOMPARE(error->code(), u"no_reply"_qs);
        QVERIFY(error->message().contains(u"scan"_qs) && error->message().contains(kChannel));
    }

    void malformedCallIsAnsweredWithAnError()
    {
        InProcessMessenger link;
        bool handled = false;
        MethodChannel(kChannel, &link.hostSide()).setMethodCallHandler([&](const MethodCall &, const MethodResult &) {
            handled = true;
        });
        QByteArray reply;
        // The message announces a text of one byte (06 01) and then stops, so not even the method
        // name can be read. The host channel must answer by itself, without running the handler,
        // or the sender would wait for nothing.
        link.moduleSide().send(kChannel, QByteArray::fromHex("0601"), [&](const QByteArray &bytes) { reply = bytes; });
        QVERIFY(waitUntil([&] { return !reply.isEmpty(); }));
        QVERIFY(!handled);
        const ReplyEnvelope envelope = decodeEnvelope(reply);
        QVERIFY(envelope.isError);
        QCOMPARE(envelope.code, u"malformed_call"_qs);
    }

    // A channel built without a messenger looks up the default one at each call and does not
    // remember the first it finds: the same object fails over the built-in link, then succeeds
    // once the default has been replaced.
    void constantChannelFollowsTheDefaultMessenger()
    {
        const MethodChannel constant(kChannel);
        auto outcome = finish(constant.invokeMethod(u"m"_qs));
        QVERIFY(errorOf<MissingPluginException>(outcome.error)); // the built-in link has no far side

        InProcessMessenger link;
        BinaryMessenger::setDefaultMessenger(&link.moduleSide());
        MethodChannel(kChannel, &link.hostSide()).setMethodCallHandler([](const MethodCall &call, const MethodResult &result) {
            result.success(call.method);
        });
        outcome = finish(constant.invokeMethod(u"m"_qs));
        // Reset before the checks, because a failing QVERIFY returns from the function at once and
        // would leave the default pointing at a link that has been destroyed.
        BinaryMessenger::setDefaultMessenger(nullptr);
        QVERIFY(!outcome.error);
        QCOMPARE(*outcome.value->asString(), u"m"_qs);
    }

    // The wire contract of an event channel, seen from the native side as raw bytes.
    void eventsArriveInOrderWithErrorsAndEnd()
    {
        InProcessMessenger link;
        QList<QByteArray> requests;
        link.hostSide().setMessageHandler(kChannel, [&](const QByteArray &message, const BinaryMessenger::ReplyCallback &reply) {
            requests << message;
            // The listen request gets its own reply, an empty success, apart from the events. A
            // cancel request would be answered too but would return before the events are sent
            // again.
            reply(encodeEnvelope(ReplyEnvelope::success({})));
            if (decodeMethodCall(message).method != u"listen")
                return;
            auto &host = link.hostSide();
            host.send(kChannel, encodeEnvelope(ReplyEnvelope::success(ChannelValue::Map{{u"a"_qs, ChannelValue::List{{}, 1}}})));
            host.send(kChannel, encodeEnvelope(ReplyEnvelope::success(2)));
            host.send(kChannel, encodeEnvelope(ReplyEnvelope::error(u"E_IO"_qs, u"disk"_qs)));
            host.send(kChannel, QByteArray::fromHex("00ff")); // unreadable: an error event, the stream goes on
            host.send(kChannel, encodeEnvelope(ReplyEnvelope::success(3)));
            host.send(kChannel, QByteArray()); // the end
            // Sent after the end marker, so it must not show up in the log. The processEvents call
            // after "done" gives it the time to arrive if it were let through.
            host.send(kChannel, encodeEnvelope(ReplyEnvelope::success(4)));
        });

        const EventChannel channel(kChannel, &link.moduleSide());
        const Stream<ChannelValue> stream = channel.receiveBroadcastStream(u"args"_qs);
        processEvents();
        QVERIFY(requests.isEmpty()); // nothing is sent before someone listens
        EventLog log;
        auto subscription = log.listen(stream);
        QVERIFY(waitUntil([&] { return log.events.contains(u"done"_qs); }));
        processEvents();
        QCOMPARE(log.events, (QStringList{u"{a: [null, 1]}"_qs, u"2"_qs, u"error PlatformException(E_IO, disk, null)"_qs,
                                          u"error FormatException: Malformed channel message at byte 1: unknown value tag 0xff"_qs,
                                          u"3"_qs, u"done"_qs}));
        subscription.cancel(); // after the end: nothing more is sent
        processEvents();
        // Exactly one request in total: the listen with its arguments. A cancel sent after the
        // stream had ended would appear here as a second entry.
        QCOMPARE(requests, QList<QByteArray>{encodeMethodCall({u"listen"_qs, u"args"_qs})});
    }

    // Keeps the host's sink beyond the cancellation and uses it again, as a native side may do
    // that has not yet heard of the cancel. The value "two" must then be lost without an error.
    void cancelStopsDeliveryAndTellsTheNativeSide()
    {
        InProcessMessenger link;
        std::optional<EventSink> sink;
        QStringList calls;
        EventChannel(kChannel, &link.hostSide())
            .setStreamHandler({[&](const ChannelValue &args, const EventSink &s) {
                                   calls << u"listen "_qs + args.toText();
                                   sink = s;
                               },
                               [&](const ChannelValue &args) { calls << u"cancel "_qs + args.toText(); }});
        EventLog log;
        auto subscription = log.listen(EventChannel(kChannel, &link.moduleSide()).receiveBroadcastStream(7));
        QVERIFY(waitUntil([&] { return sink.has_value(); }));
        sink->success(u"one"_qs);
        QVERIFY(waitUntil([&] { return log.events.size() == 1; }));
        subscription.cancel();
        sink->success(u"two"_qs);
        // Two calls mean listen and cancel have both reached the host. The cancel carries the same
        // arguments as the listen (7), so a handler can tell which stream is meant.
        QVERIFY(waitUntil([&] { return calls.size() == 2; }));
        processEvents();
        QCOMPARE(calls, (QStringList{u"listen 7"_qs, u"cancel 7"_qs}));
        QCOMPARE(log.events, QStringList{u"one"_qs});
    }

    // The failure arrives through the stream's error callback and is not thrown by listen. The log
    // holds that single entry, so no "done" has followed it by then.
    void listenWithoutNativeHandlerIsAnErrorEvent()
    {
        InProcessMessenger link;
        EventLog log;
        auto subscription = log.listen(EventChannel(u"events"_qs, &link.moduleSide()).receiveBroadcastStream());
        QVERIFY(waitUntil([&] { return !log.events.isEmpty(); }));
        QCOMPARE(log.events,
                 QStringList{u"error MissingPluginException(No implementation found for method listen on channel events)"_qs});
        subscription.cancel();
    }
};

// Starts an application without GUI support, which is enough for the event loop these tests need.
// The include below it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestChannels)
#include "tst_channels.moc"
