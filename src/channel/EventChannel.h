#pragma once

#include <plivet/BinaryMessenger.h>
#include "channel/ChannelValue.h"

#include "common/async/Stream.h"

#include <functional>

namespace plivet {

// The sending end of an event stream (the native half's role).
class EventSink
{
public:
    EventSink(BinaryMessenger *messenger, QString channel) : m_messenger(messenger), m_channel(std::move(channel)) {}

    void success(const ChannelValue &event) const;
    void error(const QString &code, const QString &message = {}, const ChannelValue &details = {}) const;
    void endOfStream() const;

private:
    BinaryMessenger *m_messenger;
    QString m_channel;
};

struct EventStreamHandler
{
    std::function<void(const ChannelValue &arguments, const EventSink &sink)> onListen;
    std::function<void(const ChannelValue &arguments)> onCancel;
};

// A named event channel. The subscriber's side sends "listen" and "cancel" as method calls;
// the other side sends each event as a success envelope, an error event as an error envelope
// and the end of the stream as an empty message. Without an explicit messenger the default
// messenger at the moment of listening is used.
class EventChannel
{
public:
    explicit EventChannel(QString name, BinaryMessenger *messenger = nullptr)
        : m_name(std::move(name)), m_messenger(messenger) {}

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] BinaryMessenger &messenger() const;

    // A single-subscription stream: listening to it sends "listen" with `arguments`,
    // Subscription::cancel sends "cancel". Events, error events (PlatformException) and the
    // end arrive on later turns in the order sent. A failed "listen" becomes an error event
    // (MissingPluginException when nobody answers). One subscriber per channel and messenger
    // at a time: a second listen takes the events over.
    [[nodiscard]] Stream<ChannelValue> receiveBroadcastStream(ChannelValue arguments = {}) const;

    // Serves "listen" and "cancel" (the native half's role). A second "listen" without a
    // "cancel" in between cancels the first. An empty handler (both functions empty) removes it.
    void setStreamHandler(EventStreamHandler handler) const;

private:
    QString m_name;
    BinaryMessenger *m_messenger;
};

} // namespace plivet
