#pragma once

#include <plivet/BinaryMessenger.h>
#include "channel/ChannelMessages.h"
#include "channel/ChannelValue.h"

#include <qcoro/qcorotask.h>

#include <functional>

namespace plivet {

// The answer side of one method call; the first answer wins, later ones are ignored.
class MethodResult
{
public:
    explicit MethodResult(BinaryMessenger::ReplyCallback reply) : m_reply(std::move(reply)) {}

    void success(const ChannelValue &value = {}) const;
    void error(const QString &code, const QString &message = {}, const ChannelValue &details = {}) const;
    // The caller then fails with MissingPluginException.
    void notImplemented() const;

private:
    BinaryMessenger::ReplyCallback m_reply;
};

// A named method channel on a messenger. Without an explicit messenger it uses the default
// messenger as it is at the moment of each call, so a constant channel follows the host's
// set-up. Copies are cheap and equal.
class MethodChannel
{
public:
    using MethodCallHandler = std::function<void(const MethodCall &call, MethodResult result)>;

    explicit MethodChannel(QString name, BinaryMessenger *messenger = nullptr)
        : m_name(std::move(name)), m_messenger(messenger) {}

    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] BinaryMessenger &messenger() const;

    // Sends the call and completes with the reply's value on a later turn. Fails with
    // PlatformException for an error reply, MissingPluginException when nobody answers and
    // FormatException for reply bytes that cannot be read. The channel object may go away
    // while the call is pending; the messenger must not.
    [[nodiscard]] QCoro::Task<ChannelValue> invokeMethod(const QString &method, ChannelValue arguments = {}) const;
    // The same, but a success reply's value is handed over as its bytes, unread and unchecked,
    // for a caller that reads a large reply its own way (and maybe off the UI thread).
    [[nodiscard]] QCoro::Task<EncodedValue> invokeMethodEncoded(const QString &method, ChannelValue arguments = {}) const;

    // Answers calls that arrive on this channel (the native half's role). An empty handler
    // removes it. Bytes that are no method call are answered with the error "malformed_call".
    void setMethodCallHandler(MethodCallHandler handler) const;

private:
    QString m_name;
    BinaryMessenger *m_messenger;
};

// The failure for a request that nobody answers.
MissingPluginException missingPlugin(const QString &method, const QString &channel);

} // namespace plivet
