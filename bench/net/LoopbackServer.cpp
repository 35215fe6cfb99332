/*
 * Answers HTTP requests on the loopback address from a table built once in the constructor, so
 * handling a request is only a lookup and a write. The constructor starts the thread and blocks
 * until the listen attempt has ended, so the port can be read as soon as it returns. From then on
 * the connections live in that thread, each with its own buffer that serve() fills and drains. The
 * destructor stops the thread and waits for it.
 */
#include "bench/net/LoopbackServer.h"

#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>

namespace plivetbench {

namespace {

QByteArray wholeAnswer(int status, const QByteArray &reason, const QByteArray &body)
{
    // The connection stays open after the answer, so Content-Length tells the client where the
    // body ends.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
        + "\r\nContent-Type: application/json; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size())
        + "\r\nConnection: keep-alive\r\n\r\n" + body;
}

// Serves one connection: each complete request head in the buffer gets its answer, in order.
void serve(QTcpSocket *socket, const QHash<QByteArray, QByteArray> &answers, QByteArray &buffer)
{
    buffer += socket->readAll();
    for (qsizetype end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
        const QByteArray head = buffer.left(end);
        buffer.remove(0, end + 4);
        const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
        const QByteArray target = requestLine.value(1);
        // The query is cut off before the lookup: "/small?x=1" finds "/small".
        const auto it = answers.find(target.left(target.contains('?') ? target.indexOf('?') : target.size()));
        socket->write(it != answers.end() ? *it : wholeAnswer(404, "Not Found", "{}"));
    }
}

} // namespace

LoopbackServer::LoopbackServer(QHash<QByteArray, QByteArray> bodies)
{
    QHash<QByteArray, QByteArray> answers;
    for (auto it = bodies.cbegin(); it != bodies.cend(); ++it)
        answers.insert(it.key(), wholeAnswer(200, "OK", it.value()));

    QSemaphore listening;
    auto *server = new QTcpServer;
    server->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::started, server, [this, server, answers, &listening] {
        QObject::connect(server, &QTcpServer::newConnection, server, [server, answers] {
            while (QTcpSocket *socket = server->nextPendingConnection()) {
                socket->setParent(server);
                // A request head may arrive split over several reads; its first part waits here
                // for the next readyRead.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [socket, answers, buffer] { serve(socket, answers, *buffer); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        if (server->listen(QHostAddress::LocalHost, 0))
            m_port = server->serverPort();
        // Released on failure too, or the constructor would wait forever; m_port then stays 0.
        listening.release();
    });
    QObject::connect(&m_thread, &QThread::finished, server, &QObject::deleteLater);
    m_thread.start();
    listening.acquire();
}

LoopbackServer::~LoopbackServer()
{
    m_thread.quit();
    m_thread.wait();
}

} // namespace plivetbench
