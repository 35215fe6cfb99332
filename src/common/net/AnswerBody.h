#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

class QNetworkReply;

namespace plivet {

class ReplyWatchdog;

// Collects a reply's body as it arrives and keeps it within a size limit: a declared
// Content-Length above the limit ends the exchange as soon as the headers are in, and a body
// that grows past it is ended at the first chunk that crosses it. The reply's buffer is kept
// small (the network thread waits while it is full) and emptied at every chunk, and the
// chunks are joined only at the end, so a body that is refused never costs more than the
// limit.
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
    QList<QByteArray> m_chunks;
    qint64 m_size = 0;
};

} // namespace plivet
