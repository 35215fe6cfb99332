#include "common/net/AnswerBody.h"

#include "common/net/ReplyWatchdog.h"

#include <QNetworkReply>

namespace plivet {

AnswerBody::AnswerBody(QNetworkReply *reply, qint64 limit, ReplyWatchdog *watchdog)
    : QObject(reply), m_reply(reply), m_limit(limit), m_watchdog(watchdog)
{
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
    if (m_body.isEmpty())
        m_body.reserve(declared);
}

void AnswerBody::collect()
{
    if (!m_reply)
        return;
    m_body += m_reply->readAll();
    if (m_limit > 0 && m_body.size() > m_limit) {
        m_body = QByteArray(); // nothing of it is used
        m_watchdog->abortWith(ClientErrorKind::response, tooLargeMessage(m_limit));
    }
}

std::optional<QByteArray> AnswerBody::take()
{
    if (m_reply)
        m_body += m_reply->readAll(); // what arrived with the end
    if (m_limit > 0 && m_body.size() > m_limit)
        return std::nullopt;
    return std::exchange(m_body, {});
}

} // namespace plivet
