#pragma once

#include <plivet/Export.h>

#include <QByteArray>
#include <QString>

#include <functional>

namespace plivet {

// The seam between the module and a host's native code: raw bytes on named channels.
// Both halves hold one; what one sends reaches the handler that the other set for the
// channel. All calls happen on the module's thread (the thread of the application object).
//
// Contract for implementations: a handler and a reply callback always run on a later turn
// of the event loop, never inside send() or inside the handler's own reply call. An empty
// reply means that nobody answered (no handler for the channel, or the handler does not
// implement the request). A handler may replace or remove itself while it runs.
//
// Who owns the bytes: bytes handed across the seam (a message to a handler, a reply to a
// reply callback) only need to stay valid until that call returns. The receiving side copies
// whatever it keeps longer. So a host may answer with QByteArray::fromRawData over its own
// buffer and reuse the buffer as soon as the reply call returns: the module keeps its own
// copy of such bytes (a scan reply, for the album page's whole life), and shares bytes that
// own their memory without copying them.
class PLIVET_EXPORT BinaryMessenger
{
public:
    using ReplyCallback = std::function<void(const QByteArray &reply)>;
    // `reply` must be called at most once; later calls are ignored.
    using MessageHandler = std::function<void(const QByteArray &message, ReplyCallback reply)>;

    virtual ~BinaryMessenger() = default;

    virtual void send(const QString &channel, const QByteArray &message, ReplyCallback onReply = {}) = 0;
    // An empty handler removes the channel's handler.
    virtual void setMessageHandler(const QString &channel, MessageHandler handler) = 0;

    // The module's side of the process-wide link to the host. Until a host installs its own,
    // this is an in-process link with nothing on the far side, so every request fails as a
    // missing plugin.
    // Off the module's thread the call is refused: it returns a link that drops what it is sent.
    static BinaryMessenger &defaultMessenger();
    // The host calls this once at start-up. The messenger must stay alive until the
    // application's event loop has ended (pages are disposed then, and the album's event
    // subscription sends its cancel through the messenger it started on). Replace it, or
    // restore the built-in one with nullptr, only while no page is open.
    static void setDefaultMessenger(BinaryMessenger *messenger);
};

} // namespace plivet
