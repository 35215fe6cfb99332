#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QUrlQuery>

#include <functional>

class QTcpSocket;

namespace plivet::dev {

using DevHeaders = QList<QPair<QByteArray, QByteArray>>;

// One request as it arrived: one request per connection, its body read to Content-Length.
struct DevHttpRequest
{
    QByteArray method;
    QByteArray target; // path and query as on the request line
    QByteArray version;
    DevHeaders headers; // in arrival order, names as sent
    QByteArray body;

    [[nodiscard]] bool hasHeader(QByteArrayView name) const;
    [[nodiscard]] QByteArray header(QByteArrayView name) const; // first of that name, any case
    [[nodiscard]] QString path() const;                          // decoded, without the query
    [[nodiscard]] QUrlQuery query() const;
};

struct DevHttpResponse
{
    int status = 200;
    DevHeaders headers;
    QByteArray body;

    [[nodiscard]] static DevHttpResponse json(QByteArray body, int status = 200);
};

// Answers one request, now or later, at most once. If the client has gone, nothing happens.
class DevResponder
{
public:
    explicit DevResponder(QTcpSocket *socket);
    void respond(const DevHttpResponse &response);
    [[nodiscard]] bool isOpen() const;

private:
    QPointer<QTcpSocket> m_socket;
};

// A small HTTP/1.1 server on 127.0.0.1 only: one request per connection, answered with
// "Connection: close". Requests with oversized headers or bodies, or without a usable
// length, are refused before the handler sees them.
class DevHttpServer : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(const DevHttpRequest &request, DevResponder responder)>;

    static constexpr qsizetype kMaxHeaderBytes = 16 * 1024;
    static constexpr qsizetype kMaxBodyBytes = 1024 * 1024;

    explicit DevHttpServer(Handler handler, QObject *parent = nullptr);

    // Port 0 picks a free port. Returns false (see errorString) when listening fails.
    bool listen(quint16 port);
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] QString errorString() const { return m_server.errorString(); }

private:
    void accept();

    QTcpServer m_server;
    Handler m_handler;
};

[[nodiscard]] QByteArray reasonPhrase(int status);

} // namespace plivet::dev
