#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <optional>

class QNetworkReply;

namespace plivet {

class ReplyWatchdog;

// Collects a reply's body as it arrives and keeps it within a size limit: a declared
// Content-Length above the limit ends the exchange as soon as the headers are in, and a body
// that grows past it is ended at the first chunk that crosses it. The reply's own buffer is
// emptied at every chunk, so no more than the limit (and one chunk) is ever held.
class AnswerBody : public QObject
{
    Q_OBJECT

public:
    // Becomes a child of `reply`; ends it through `watchdog`. `limit` 0: no limit.
    AnswerBody(QNetworkReply *reply, qint64 limit, ReplyWatchdog *watchdog);

    // The whole body, once the reply has finished; none when it is larger than the limit.
    [[nodiscard]] std::optional<QByteArray> take();

    [[nodiscard]] static QString tooLargeMessage(qint64 limit);

private:
    void checkDeclaredLength();
    void collect();

    QPointer<QNetworkReply> m_reply;
    qint64 m_limit;
    ReplyWatchdog *m_watchdog;
    QByteArray m_body;
};

} // namespace plivet
