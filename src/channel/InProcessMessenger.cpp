/*
 * Joins two endpoints that are each other's peer, so a message sent on one runs the handler the
 * other has registered for that channel. A send queues the delivery on the receiving endpoint, and
 * a reply queues its callback on the sending one, so neither runs inside the caller's own call.
 * Both endpoints are children of the messenger and are destroyed with it.
 */
#include "channel/InProcessMessenger.h"

#include "channel/OwnedBytes.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>

#include <memory>

namespace plivet {

class InProcessEndpoint : public QObject, public BinaryMessenger
{
public:
    explicit InProcessEndpoint(QObject *parent) : QObject(parent) {}

    void setPeer(InProcessEndpoint *peer) { m_peer = peer; }

    void send(const QString &channel, const QByteArray &message, ReplyCallback onReply) override
    {
        // If the sender is destroyed before the answer comes, this pointer turns null and the
        // reply is dropped.
        QPointer<InProcessEndpoint> sender(this);
        // Both the message and the reply wait for a later turn: they are kept past the call.
        QMetaObject::invokeMethod(
            m_peer, [peer = m_peer, sender, channel, message = ownedBytes(message), onReply = std::move(onReply)] {
                peer->receive(channel, message, sender, onReply);
            },
            Qt::QueuedConnection);
    }

    void setMessageHandler(const QString &channel, MessageHandler handler) override
    {
        if (handler)
            m_handlers.insert(channel, std::move(handler));
        else
            m_handlers.remove(channel);
    }

private:
    void receive(const QString &channel, const QByteArray &message, const QPointer<InProcessEndpoint> &sender,
                 const ReplyCallback &onReply)
    {
        // The flag is shared by all copies of the callback, so the first answer through whichever
        // copy wins. A send without a reply callback ends here too.
        ReplyCallback reply = [sender, onReply, answered = std::make_shared<bool>(false)](const QByteArray &bytes) {
            if (std::exchange(*answered, true) || !onReply || !sender)
                return;
            QMetaObject::invokeMethod(
                sender.data(), [onReply, bytes = ownedBytes(bytes)] { onReply(bytes); }, Qt::QueuedConnection);
        };
        // Looked up at delivery, so a handler set after the send but before this turn still gets
        // the message.
        const auto found = m_handlers.constFind(channel);
        if (found == m_handlers.constEnd()) {
            // An empty reply tells the caller that nobody answers this channel.
            reply({});
            return;
        }
        const MessageHandler handler = *found; // a copy: the handler may replace itself
        handler(message, std::move(reply));
    }

    InProcessEndpoint *m_peer = nullptr;
    QHash<QString, MessageHandler> m_handlers;
};

InProcessMessenger::InProcessMessenger(QObject *parent)
    : QObject(parent), m_module(new InProcessEndpoint(this)), m_host(new InProcessEndpoint(this))
{
    m_module->setPeer(m_host);
    m_host->setPeer(m_module);
}

InProcessMessenger::~InProcessMessenger() = default;

BinaryMessenger &InProcessMessenger::moduleSide()
{
    return *m_module;
}

BinaryMessenger &InProcessMessenger::hostSide()
{
    return *m_host;
}

} // namespace plivet
