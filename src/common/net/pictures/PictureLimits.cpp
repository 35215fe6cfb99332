/*
 * Hands out ordinary network replies with two size checks and a deadline attached, each of which
 * ends the reply through abort().
 */
#include "common/net/pictures/PictureLimits.h"

#include <QNetworkReply>
#include <QTimer>

namespace plivet {

BoundedPictureAccess::BoundedPictureAccess(PictureLimits limits, QObject *parent)
    : QNetworkAccessManager(parent), m_limits(limits)
{
}

QNetworkReply *BoundedPictureAccess::createRequest(Operation op, const QNetworkRequest &request,
                                                   QIODevice *outgoingData)
{
    QNetworkReply *reply = QNetworkAccessManager::createRequest(op, request, outgoingData);
    const qint64 maxBytes = m_limits.maxBytes;
    // Queued, so that the reply's reader never sees it finish inside its own signal.
    const auto end = [reply] { QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection); };
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, end] {
        bool known = false;
        // A missing or unreadable length leaves known false; such a reply is judged only by the
        // bytes that arrive, in the next handler.
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && declared > maxBytes)
            end();
    });
    // Exactly maxBytes still passes: with the default limit, 8388608 received bytes are accepted
    // and 8388609 end the reply.
    connect(reply, &QNetworkReply::downloadProgress, reply, [maxBytes, end](qint64 received, qint64) {
        if (received > maxBytes)
            end();
    });
    if (m_limits.deadline.count() > 0) {
        // As a child of the reply the timer dies with it. It aborts directly, because it fires
        // from the event loop and not inside a signal of the reply.
        auto *deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
        deadline->start(m_limits.deadline);
    }
    return reply;
}

} // namespace plivet
