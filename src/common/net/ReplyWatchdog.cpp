/*
 * Reply signals only raise flags here; derivedPhase() turns the flags into a phase, and update()
 * arms m_timer when that phase differs from the stored one. A second timer, m_deadline, runs
 * beside it for the whole exchange. Both end the reply through abortWith(), which notes the reason
 * and then aborts, while a normal finish just stops both. m_done marks either ending, so signals
 * and activity changes that come later start no timer.
 */
#include "common/net/ReplyWatchdog.h"

#include "common/activity/Activity.h"

#include <QNetworkReply>

#include <algorithm>

namespace plivet {

using std::chrono::milliseconds;

ReplyWatchdog::ReplyWatchdog(QNetworkReply *reply, TimeoutLimits limits, bool hasBody)
    : QObject(reply), m_reply(reply), m_limits(limits), m_hasBody(hasBody)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer); // a coarse timer fires up to 5 % early
    connect(&m_timer, &QTimer::timeout, this, &ReplyWatchdog::onTimeout);

    connect(reply, &QNetworkReply::socketStartedConnecting, this, [this] {
        m_startedConnecting = true;
        update(false);
    });
    connect(reply, &QNetworkReply::requestSent, this, [this] {
        m_connected = true;
        update(false);
    });
    // Bytes sent prove a connection even if requestSent has not arrived yet. The total > 0 test
    // keeps an empty or unknown size from marking the upload done.
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (sent > 0)
            m_connected = true;
        if (total > 0 && sent == total)
            m_uploadDone = true;
        update(sent > 0);
    });
    const auto receiving = [this] {
        m_receiving = true;
        update(true);
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, receiving);
    connect(reply, &QNetworkReply::readyRead, this, receiving);
    connect(reply, &QNetworkReply::downloadProgress, this, receiving);
    connect(reply, &QNetworkReply::finished, this, [this] {
        m_done = true;
        m_phase = Phase::Done;
        m_timer.stop();
        m_deadline.stop();
    });

    m_deadline.setSingleShot(true);
    m_deadline.setTimerType(Qt::PreciseTimer);
    connect(&m_deadline, &QTimer::timeout, this, &ReplyWatchdog::onDeadline);
    m_deadlineLeft = m_limits.deadline;
    if (m_deadlineLeft.count() > 0)
        m_deadline.start(m_deadlineLeft);

    // Waiting for a free connection may last as long as other requests take, so the queue
    // gets the connect and receive limits together (none if either is unlimited).
    const milliseconds queued = m_limits.connect.count() > 0 && m_limits.receive.count() > 0
        ? m_limits.connect + m_limits.receive
        : milliseconds(0);
    arm(queued);
    // The app's activity, not a page's: a hidden page's requests meet a server's real silence.
    connect(&Activity::app(), &Activity::activeChanged, this, &ReplyWatchdog::followAppActivity);
    // No activeChanged arrives for a state that already holds, so a watchdog made in the
    // background is held here.
    if (!Activity::app().isActive())
        followAppActivity(false);
}

void ReplyWatchdog::followAppActivity(bool active)
{
    if (m_done)
        return;
    if (!active) {
        // remainingTime() is 0 once the timer is overdue; the floor of 1 ms leaves a deadline that
        // can still fire after the return.
        if (!m_held && m_deadline.isActive())
            m_deadlineLeft = milliseconds(std::max(1, m_deadline.remainingTime()));
        m_held = true;
        m_timer.stop();
        m_deadline.stop();
        return;
    }
    if (!m_held)
        return;
    m_held = false;
    // A phase reached while held has already stored its limit in m_armedLimit, so this starts the
    // timer for the current phase, not for the one in which the hold began.
    arm(m_armedLimit);
    if (m_limits.deadline.count() > 0)
        m_deadline.start(m_deadlineLeft);
}

void ReplyWatchdog::onDeadline()
{
    abortWith(ClientErrorKind::receiveTimeout,
              u"no complete answer within the deadline of %1 ms"_qs.arg(m_limits.deadline.count()));
}

void ReplyWatchdog::abortWith(ClientErrorKind kind, const QString &message)
{
    if (m_done || !m_reply)
        return;
    m_done = true;
    m_phase = Phase::Done;
    m_timer.stop();
    m_deadline.stop();
    // Set before abort(), since a finished handler that runs inside it may already ask for
    // abortKind().
    m_abortKind = kind;
    m_abortMessage = message;
    // abort() emits finished synchronously; whoever waits on it may delete the reply (and
    // this child of it) before abort() returns, so nothing may follow it here.
    m_reply->abort();
}

// Received data is tested first because it proves the earlier steps even when their signals come
// late: metaDataChanged before requestSent gives Receiving, and requestSent then changes nothing.
// A connected request without a body skips Sending.
ReplyWatchdog::Phase ReplyWatchdog::derivedPhase() const
{
    if (m_done)
        return Phase::Done;
    if (m_receiving)
        return Phase::Receiving;
    if (!m_connected)
        return m_startedConnecting ? Phase::Connecting : Phase::Queued;
    if (m_hasBody && !m_uploadDone)
        return Phase::Sending;
    return Phase::Receiving;
}

void ReplyWatchdog::update(bool progress)
{
    const Phase phase = derivedPhase();
    if (phase == Phase::Done)
        return;
    if (phase == m_phase) {
        if (progress)
            m_sinceProgress.start(); // the running timer looks at this when it fires
        return;
    }
    m_phase = phase;
    switch (phase) {
    case Phase::Connecting:
        arm(m_limits.connect);
        break;
    case Phase::Sending:
        arm(m_limits.send);
        break;
    case Phase::Receiving:
        arm(m_limits.receive);
        break;
    case Phase::Queued:
    case Phase::Done:
        break;
    }
}

// Stores the limit even when it is 0 or the timer is held, because followAppActivity() arms from
// it later.
void ReplyWatchdog::arm(milliseconds limit)
{
    m_armedLimit = limit;
    m_sinceProgress.start();
    if (limit.count() > 0 && !m_held)
        m_timer.start(limit);
    else
        m_timer.stop();
}

void ReplyWatchdog::onTimeout()
{
    if (m_phase != Phase::Done && m_phase != Phase::Queued) {
        // With a limit of 10000 ms and the last progress at 7000 ms, the timer fires at 10000,
        // finds 3000 elapsed and starts again for the remaining 7000, so it fires next at 17000.
        const milliseconds left = m_armedLimit - milliseconds(m_sinceProgress.elapsed());
        if (left.count() > 0) { // there was progress since the timer was started
            if (!m_held)
                m_timer.start(left);
            return;
        }
    }
    switch (m_phase) {
    case Phase::Queued:
        abortWith(ClientErrorKind::connectTimeout,
                  u"no free connection within %1 ms"_qs.arg((m_limits.connect + m_limits.receive).count()));
        break;
    case Phase::Connecting:
        abortWith(ClientErrorKind::connectTimeout, u"connecting timed out after %1 ms"_qs.arg(m_limits.connect.count()));
        break;
    case Phase::Sending:
        abortWith(ClientErrorKind::sendTimeout, u"sending stalled for %1 ms"_qs.arg(m_limits.send.count()));
        break;
    case Phase::Receiving:
        abortWith(ClientErrorKind::receiveTimeout, u"no answer data for %1 ms"_qs.arg(m_limits.receive.count()));
        break;
    case Phase::Done:
        break;
    }
}

} // namespace plivet
