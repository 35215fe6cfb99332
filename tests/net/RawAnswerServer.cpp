/*
 * Answers the first request on each connection straight over TCP: a head is written first, then a
 * body of spaces, either one byte per timer tick or in chunks driven by bytesWritten. Both ways
 * count down one heap counter per socket and add to m_written, which covers all connections. After
 * the constructor everything runs in signal handlers, so an event loop must be running.
 */
#include "tests/net/RawAnswerServer.h"

#include <QTcpSocket>

#include <memory>

namespace plivet::test {

namespace {
constexpr qint64 kChunk = 64 * 1024;
}

RawAnswerServer::RawAnswerServer(Answer answer) : m_answer(std::move(answer))
{
    if (!m_server.listen(QHostAddress::LocalHost))
        qFatal("the raw test server cannot listen");
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            auto request = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
                // Taken before the new bytes are added, so serve() runs once per connection, when
                // the blank line ending the head first appears, even if it arrives split over two
                // reads.
                const bool started = request->contains("\r\n\r\n");
                *request += socket->readAll();
                if (!started && request->contains("\r\n\r\n"))
                    serve(socket);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void RawAnswerServer::serve(QTcpSocket *socket)
{
    ++m_requests;
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
    if (m_answer.declaredLength >= 0)
        head += "Content-Length: " + QByteArray::number(m_answer.declaredLength) + "\r\n";
    else
        head += "Connection: close\r\n";
    head += m_answer.extraHeaders + "\r\n";
    socket->write(head);

    // On the heap because the handlers below use it after this call has returned; it is freed with
    // the socket.
    auto *left = new qint64(m_answer.bodyBytes);
    connect(socket, &QObject::destroyed, [left] { delete left; });
    if (m_answer.trickleMs > 0) {
        auto *timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket, left, timer] {
            if (*left <= 0 || socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            socket->write(" ");
            --*left;
            ++m_written;
        });
        timer->start(m_answer.trickleMs);
        return;
    }
    connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket, left] { writeMore(socket, left); });
    writeMore(socket, left);
}

void RawAnswerServer::writeMore(QTcpSocket *socket, qint64 *left)
{
    // Only a chunk at a time once the last one is out: the client sets the pace.
    if (socket->bytesToWrite() > kChunk || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (*left <= 0) {
        if (m_answer.declaredLength < 0)
            socket->disconnectFromHost();
        return;
    }
    // A body of 100000 bytes goes out as 65536 and then 34464. At most two chunks ever wait in the
    // socket's buffer.
    const qint64 size = std::min(kChunk, *left);
    socket->write(QByteArray(size, ' '));
    *left -= size;
    m_written += size;
}

} // namespace plivet::test
