/*
 * Carries a stream of events over a messenger, in both roles. For a subscriber, the stream
 * controller's hooks send "listen" and "cancel", and the messages that come back on the same
 * channel are decoded into values, errors or the end. For the serving side, a message handler
 * turns those two calls into onListen and onCancel, and the sink given to onListen sends envelopes
 * back. One reference-counted link carries the subscriber's state from listening to cancelling.
 */
#include "channel/EventChannel.h"

#include "channel/ChannelMessages.h"
#include "channel/MethodChannel.h"

#include <memory>

namespace plivet {

namespace {

// The state of one subscription. The hooks of its stream controller hold it weakly; the
// stream handed to the subscriber holds it strongly (see KeepLinkAlive), and so does the
// messenger's handler while the subscription is active. So a stream that is never listened
// to is freed with its last copy.
struct EventLink
{
    BinaryMessenger *fixedMessenger = nullptr;
    QString channel;
    ChannelValue arguments;
    StreamController<ChannelValue> controller;
    BinaryMessenger *messenger = nullptr; // chosen when listening starts
};

struct KeepLinkAlive
{
    std::shared_ptr<EventLink> link;
    ChannelValue operator()(ChannelValue event) const { return event; }
};

void receiveEvent(EventLink &link, const QByteArray &message)
{
    if (link.controller.isClosed())
        return;
    if (message.isEmpty()) { // the end of the stream
        link.messenger->setMessageHandler(link.channel, {});
        link.controller.close();
        return;
    }
    try {
        ReplyEnvelope envelope = decodeEnvelope(message);
        if (envelope.isError)
            link.controller.addError(envelope.toException());
        else
            link.controller.add(std::move(envelope.value));
    } catch (const FormatException &) {
        // Unreadable bytes become an error event and leave the handler in place, so later events
        // still arrive.
        link.controller.addError(std::current_exception());
    }
}

void startListening(const std::weak_ptr<EventLink> &weak)
{
    const auto link = weak.lock();
    if (!link)
        return;
    // Chosen once per listen, so "cancel" goes to the messenger that got "listen" even if the
    // default has changed since.
    link->messenger = link->fixedMessenger ? link->fixedMessenger : &BinaryMessenger::defaultMessenger();
    link->messenger->setMessageHandler(link->channel, [link](const QByteArray &message, const BinaryMessenger::ReplyCallback &) {
        receiveEvent(*link, message);
    });
    link->messenger->send(link->channel, encodeMethodCall({u"listen"_qs, link->arguments}), [weak](const QByteArray &reply) {
        const auto link = weak.lock();
        if (!link || link->controller.isClosed())
            return;
        if (reply.isEmpty()) {
            link->controller.addError(missingPlugin(u"listen"_qs, link->channel));
            return;
        }
        try {
            // Called for its exception alone: the value of a successful reply is not used.
            unwrapEnvelope(reply);
        } catch (...) {
            link->controller.addError(std::current_exception());
        }
    });
}

void stopListening(const std::weak_ptr<EventLink> &weak)
{
    const auto link = weak.lock();
    // Without a messenger, listening never began and there is nothing to cancel.
    if (!link || !link->messenger)
        return;
    // The handler goes first, so events still under way no longer reach the subscriber. The local
    // link keeps the state alive while the handler's own copy is released.
    link->messenger->setMessageHandler(link->channel, {});
    link->messenger->send(link->channel, encodeMethodCall({u"cancel"_qs, link->arguments}));
}

} // namespace

void EventSink::success(const ChannelValue &event) const
{
    m_messenger->send(m_channel, encodeEnvelope(ReplyEnvelope::success(event)));
}

void EventSink::error(const QString &code, const QString &message, const ChannelValue &details) const
{
    m_messenger->send(m_channel, encodeEnvelope(ReplyEnvelope::error(code, message, details)));
}

void EventSink::endOfStream() const
{
    m_messenger->send(m_channel, {});
}

BinaryMessenger &EventChannel::messenger() const
{
    return m_messenger ? *m_messenger : BinaryMessenger::defaultMessenger();
}

Stream<ChannelValue> EventChannel::receiveBroadcastStream(ChannelValue arguments) const
{
    auto link = std::make_shared<EventLink>();
    link->fixedMessenger = m_messenger;
    link->channel = m_name;
    link->arguments = std::move(arguments);
    std::weak_ptr<EventLink> weak = link;
    // The hooks live inside the controller that the link owns, so a strong capture would form a
    // cycle and the link would never be freed.
    link->controller = StreamController<ChannelValue>([weak] { startListening(weak); }, [weak] { stopListening(weak); });
    return link->controller.stream().map(KeepLinkAlive{link});
}

void EventChannel::setStreamHandler(EventStreamHandler handler) const
{
    // Resolved here, not per call: the handler and its sinks stay with this messenger when the
    // default changes later.
    BinaryMessenger *messenger = &this->messenger();
    if (!handler.onListen && !handler.onCancel) {
        messenger->setMessageHandler(m_name, {});
        return;
    }
    // Held by pointer because a messenger may run a copy of the handler, as the in-process one
    // does; a flag held by value would change in that copy alone.
    auto active = std::make_shared<bool>(false);
    messenger->setMessageHandler(m_name, [messenger, name = m_name, handler = std::move(handler),
                                          active](const QByteArray &bytes, const BinaryMessenger::ReplyCallback &reply) {
        MethodCall call;
        try {
            call = decodeMethodCall(bytes);
        } catch (const FormatException &e) {
            MethodResult(reply).error(u"malformed_call"_qs, e.message());
            return;
        }
        const MethodResult result(reply);
        if (call.method == u"listen") {
            // On listen, listen, the first exchange gives false and skips onCancel; the second
            // gives true, so onCancel runs with an empty value before the new onListen.
            if (std::exchange(*active, true) && handler.onCancel)
                handler.onCancel({});
            // Answered before onListen runs, so the reply is sent ahead of an event that onListen
            // sends at once.
            result.success();
            if (handler.onListen)
                handler.onListen(call.arguments, EventSink(messenger, name));
        } else if (call.method == u"cancel") {
            // A "cancel" with no stream active, such as a second one in a row, gets an error and
            // does not reach onCancel.
            if (!std::exchange(*active, false)) {
                result.error(u"error"_qs, u"No active stream to cancel"_qs);
                return;
            }
            result.success();
            if (handler.onCancel)
                handler.onCancel(call.arguments);
        } else {
            result.notImplemented();
        }
    });
}

} // namespace plivet
