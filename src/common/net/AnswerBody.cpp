#include "common/net/AnswerBody.h"

#include "common/net/ReplyWatchdog.h"

#include <QNetworkReply>

namespace plivet {

namespace {
// Without a bound, the network thread reads ahead of the event loop as fast as the server
// sends, and a fast hostile server fills memory before the first chunk is counted.
constexpr qint64 kReplyBuffer = 256 * 1024;
} // namespace

AnswerBody::AnswerBody(QNetworkReply *reply, qint64 limit, ReplyWatchdog *watchdog)
    : QObject(reply), m_reply(reply), m_limit(limit), m_watchdog(watchdog)
{
    reply->setReadBufferSize(kReplyBuffer);
    connect(reply, &QNetworkReply::metaDataChanged, this, &AnswerBody::checkDeclaredLength);
    connect(reply, &QNetworkReply::readyRead, this, &AnswerBody::collect);
}

QString AnswerBody::tooLargeMessage(qint64 limit)
{
    return u"the answer is larger than the limit of %1 bytes"_qs.arg(limit);
}

void AnswerBody::checkDeclaredLength()
{
    bool known = false;
    const qint64 declared = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (!known || declared <= 0)
        return;
    // A redirect's own headers come first; they declare the redirect's body, not the answer's.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400)
        return;
    if (m_limit > 0 && declared > m_limit) {
        m_watchdog->abortWith(ClientErrorKind::response,
                              tooLargeMessage(m_limit) + u" (it declares %1)"_qs.arg(declared));
        return; // the reply may be gone now
    }
}

void AnswerBody::collect()
{
    if (!m_reply)
        return;
    QByteArray chunk = m_reply->readAll();
    if (chunk.isEmpty())
        return;
    m_size += chunk.size();
    m_chunks.append(std::move(chunk));
    if (m_limit > 0 && m_size > m_limit) {
        m_chunks.clear(); // nothing of it is used
        m_watchdog->abortWith(ClientErrorKind::response, tooLargeMessage(m_limit));
    }
}

std::optional<QByteArray> AnswerBody::take()
{
    collect(); // what arrived with the end; past the limit, the reply has finished already
    if (m_limit > 0 && m_size > m_limit)
        return std::nullopt;
    if (m_chunks.size() == 1)
        return std::exchange(m_chunks.first(), {});
    QByteArray body;
    body.reserve(m_size);
    for (const QByteArray &chunk : std::as_const(m_chunks))
        body += chunk;
    m_chunks.clear();
    return body;
}

} // namespace plivet
