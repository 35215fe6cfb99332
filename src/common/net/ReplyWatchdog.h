#pragma once

#include "common/net/ClientError.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <optional>

class QNetworkReply;

namespace plivet {

struct TimeoutLimits
{
    std::chrono::milliseconds connect{0}; // 0: no limit
    std::chrono::milliseconds send{0};
    std::chrono::milliseconds receive{0};
    std::chrono::milliseconds deadline{0}; // the whole exchange, whatever its progress
};

// Tells a reply's connect, send and receive time-outs apart. QNetworkAccessManager's own
// transfer time-out reports all three alike, so one precise single-shot timer is armed for
// the phase the reply is in; when it fires, the reason is recorded and the reply aborted.
// Progress within a phase only notes the time (a large answer brings hundreds of chunks):
// the timer, when it fires, waits on for what is left of the limit since the last progress.
// The reply's signals arrive queued from the HTTP thread in varying order, so the phase is
// derived from flags rather than from the last signal. While the app is in the background the
// timer holds; back in the foreground the phase gets its whole limit again, so a phone that
// froze the app does not turn the frozen time into a time-out. The overall deadline counts
// foreground time only, so that a server trickling a byte now and then cannot hold the
// reply open for longer than the deadline.
class ReplyWatchdog : public QObject
{
    Q_OBJECT

public:
    // Becomes a child of `reply`. `hasBody`: the request uploads a body.
    ReplyWatchdog(QNetworkReply *reply, TimeoutLimits limits, bool hasBody);

    // Ends the exchange for the given reason; the reply finishes at once. The first reason wins.
    void abortWith(ClientErrorKind kind, const QString &message);

    // Set when this watchdog (or abortWith) ended the reply.
    [[nodiscard]] std::optional<ClientErrorKind> abortKind() const { return m_abortKind; }
    [[nodiscard]] const QString &abortMessage() const { return m_abortMessage; }

private:
    // Queued: waiting for a free connection (a 7th request to one host waits silently).
    enum class Phase { Queued, Connecting, Sending, Receiving, Done };

    [[nodiscard]] Phase derivedPhase() const;
    void update(bool progress);
    void arm(std::chrono::milliseconds limit);
    void onTimeout();
    void followAppActivity(bool active);
    void onDeadline();

    QPointer<QNetworkReply> m_reply;
    TimeoutLimits m_limits;
    bool m_hasBody;
    bool m_startedConnecting = false;
    bool m_connected = false;
    bool m_uploadDone = false;
    bool m_receiving = false;
    bool m_done = false;
    Phase m_phase = Phase::Queued;
    QTimer m_timer;
    QElapsedTimer m_sinceProgress;
    std::chrono::milliseconds m_armedLimit{0};
    bool m_held = false; // the app is in the background: the timer waits for its return
    QTimer m_deadline;
    std::chrono::milliseconds m_deadlineLeft{0}; // foreground time left while held
    std::optional<ClientErrorKind> m_abortKind;
    QString m_abortMessage;
};

} // namespace plivet
