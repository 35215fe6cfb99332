#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTimer>

namespace plivet::test {

// An HTTP server on 127.0.0.1 that answers every request with one status line and headers,
// then a body written as the test asks: a given number of bytes as fast as the client takes
// them, or one byte per interval. For answers too large or too slow for a server that builds
// the whole answer first.
class RawAnswerServer : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        qint64 declaredLength = -1; // -1: no Content-Length, the body ends with the connection
        qint64 bodyBytes = 0;       // what is written of the body (at most)
        int trickleMs = 0;          // > 0: one byte per interval instead of as fast as taken
        QByteArray extraHeaders;    // further header lines, each ending in "\r\n"
    };

    explicit RawAnswerServer(Answer answer);

    [[nodiscard]] QString baseUrl() const { return u"http://127.0.0.1:%1/"_qs.arg(m_server.serverPort()); }
    // Body bytes written so far over all connections.
    [[nodiscard]] qint64 bodyBytesWritten() const { return m_written; }
    [[nodiscard]] int requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket);
    void writeMore(QTcpSocket *socket, qint64 *left);

    QTcpServer m_server;
    Answer m_answer;
    qint64 m_written = 0;
    int m_requests = 0;
};

} // namespace plivet::test
