#include "channel/MethodChannel.h"

#include "channel/OwnedBytes.h"

#include <QCoreApplication>

#include <coroutine>
#include <memory>
#include <utility>

namespace plivet {

namespace {

// The waiting call's side of one reply. The reply callback owns it: if the native side drops
// the callback without calling it (a half that forgets the call, a messenger torn down), the
// call still ends, with an error on a later turn, instead of waiting and holding its frame forever.
class PendingReply
{
public:
    PendingReply(std::coroutine_handle<> handle, QByteArray *reply, bool *dropped)
        : m_handle(handle), m_reply(reply), m_dropped(dropped) {}
    PendingReply(const PendingReply &) = delete;
    PendingReply &operator=(const PendingReply &) = delete;
    ~PendingReply()
    {
        if (m_answered || !QCoreApplication::instance())
            return;
        *m_dropped = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [handle = m_handle] { handle.resume(); },
                                  Qt::QueuedConnection);
    }

    void answer(const QByteArray &bytes)
    {
        if (std::exchange(m_answered, true))
            return; // a second reply to the same call is ignored
        *m_reply = ownedBytes(bytes); // kept after this call: the scan keeps it for the page's life
        m_handle.resume();
    }

private:
    std::coroutine_handle<> m_handle;
    QByteArray *m_reply;
    bool *m_dropped;
    bool m_answered = false;
};

// Suspends until the messenger hands over the reply. The messenger never replies inside
// send(), so resuming from the reply callback is safe.
struct ReplyAwaiter
{
    BinaryMessenger *messenger;
    QString channel;
    QByteArray message;
    QByteArray reply;
    bool dropped = false;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        auto pending = std::make_shared<PendingReply>(handle, &reply, &dropped);
        messenger->send(channel, message, [pending](const QByteArray &bytes) { pending->answer(bytes); });
    }
    // The awaiter may be copied into the coroutine's own awaitable, so the outcome travels
    // by value rather than through the named object.
    std::pair<QByteArray, bool> await_resume() { return {std::move(reply), dropped}; }
};

// The reply's bytes: a success or an error envelope.
QCoro::Task<QByteArray> requestReply(BinaryMessenger *messenger, QString channel, QString method, QByteArray message)
{
    // A named awaiter: g++ 12 mishandles the lifetime of temporaries inside co_await.
    ReplyAwaiter awaiter{messenger, channel, std::move(message), {}};
    auto [reply, dropped] = co_await awaiter;
    if (dropped)
        throw PlatformException(u"no_reply"_qs,
                                u"The native side dropped the call of %1 on channel %2 without replying"_qs.arg(method, channel));
    if (reply.isEmpty())
        throw missingPlugin(method, channel);
    co_return std::move(reply);
}

QCoro::Task<ChannelValue> invoke(BinaryMessenger *messenger, QString channel, QString method, QByteArray message)
{
    const QByteArray reply = co_await requestReply(messenger, std::move(channel), std::move(method), std::move(message));
    co_return unwrapEnvelope(reply);
}

QCoro::Task<EncodedValue> invokeEncoded(BinaryMessenger *messenger, QString channel, QString method, QByteArray message)
{
    QByteArray reply = co_await requestReply(messenger, std::move(channel), std::move(method), std::move(message));
    co_return unwrapEnvelopeEncoded(std::move(reply));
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

QCoro::Task<EncodedValue> MethodChannel::invokeMethodEncoded(const QString &method, ChannelValue arguments) const
{
    return invokeEncoded(&messenger(), m_name, method, encodeMethodCall({method, std::move(arguments)}));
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
