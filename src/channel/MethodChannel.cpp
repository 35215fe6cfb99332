#include "MethodChannel.h"

#include <coroutine>

namespace plivet {

namespace {

// Suspends until the messenger hands over the reply. The messenger never replies inside
// send(), so resuming from the reply callback is safe.
struct ReplyAwaiter
{
    BinaryMessenger *messenger;
    QString channel;
    QByteArray message;
    QByteArray reply;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        messenger->send(channel, message, [this, handle](const QByteArray &bytes) {
            reply = bytes;
            handle.resume();
        });
    }
    QByteArray await_resume() { return std::move(reply); }
};

QCoro::Task<ChannelValue> invoke(BinaryMessenger *messenger, QString channel, QString method, QByteArray message)
{
    // A named awaiter: g++ 12 mishandles the lifetime of temporaries inside co_await.
    ReplyAwaiter awaiter{messenger, channel, std::move(message), {}};
    const QByteArray reply = co_await awaiter;
    if (reply.isEmpty())
        throw missingPlugin(method, channel);
    co_return unwrapEnvelope(reply);
}

} // namespace

MissingPluginException missingPlugin(const QString &method, const QString &channel)
{
    return MissingPluginException(u"No implementation found for method %1 on channel %2"_qs.arg(method, channel));
}

void MethodResult::success(const ChannelValue &value) const
{
    m_reply(encodeEnvelope(ReplyEnvelope::success(value)));
}

void MethodResult::error(const QString &code, const QString &message, const ChannelValue &details) const
{
    m_reply(encodeEnvelope(ReplyEnvelope::error(code, message, details)));
}

void MethodResult::notImplemented() const
{
    m_reply({});
}

BinaryMessenger &MethodChannel::messenger() const
{
    return m_messenger ? *m_messenger : BinaryMessenger::defaultMessenger();
}

QCoro::Task<ChannelValue> MethodChannel::invokeMethod(const QString &method, ChannelValue arguments) const
{
    return invoke(&messenger(), m_name, method, encodeMethodCall({method, std::move(arguments)}));
}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) const
{
    if (!handler) {
        messenger().setMessageHandler(m_name, {});
        return;
    }
    messenger().setMessageHandler(m_name, [handler = std::move(handler)](const QByteArray &bytes,
                                                                         BinaryMessenger::ReplyCallback reply) {
        MethodCall call;
        try {
            call = decodeMethodCall(bytes);
        } catch (const FormatException &e) {
            reply(encodeEnvelope(ReplyEnvelope::error(u"malformed_call"_qs, e.message())));
            return;
        }
        handler(call, MethodResult(std::move(reply)));
    });
}

} // namespace plivet
