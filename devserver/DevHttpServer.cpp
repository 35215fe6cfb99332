/*
 * Serves HTTP/1.x on the loopback address, one request per connection. Each accepted socket gets
 * its own Pending record, which gathers bytes over as many readyRead signals as it takes to
 * complete the head and then the declared body. The finished request goes to the handler together
 * with a DevResponder, which writes the answer and closes the connection. Requests with a
 * malformed head or beyond the size limits are refused without reaching the handler.
 */
#include "devserver/DevHttpServer.h"

#include <QTcpSocket>
#include <QUrl>

namespace plivet::dev {

namespace {

// What a connection has read so far.
struct Pending
{
    // Holds the head at first; once that is parsed and removed, only body bytes remain.
    QByteArray buffer;
    bool headersDone = false;
    qsizetype bodyLength = 0;
    DevHttpRequest request;
    // Set when the request is refused or handed over, so that no connection gets a second answer
    // from later bytes.
    bool handled = false;
};

void refuse(QTcpSocket *socket, int status)
{
    DevResponder(socket).respond(DevHttpResponse::json(R"({"error":)" + QByteArray::number(status) + R"(,"message":"请求无效"})", status));
}

// Parses the request line and the header block; false when they are not HTTP/1.x.
bool parseHead(const QByteArray &head, DevHttpRequest &request)
{
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> parts = lines.value(0).trimmed().split(' ');
    if (parts.size() != 3 || !parts[2].startsWith("HTTP/1.") || parts[0].isEmpty() || !parts[1].startsWith('/'))
        return false;
    request.method = parts[0];
    request.target = parts[1];
    request.version = parts[2];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Splitting at '\n' leaves a '\r' on each line but the last, whose line end was cut off
        // with the blank line.
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        // Rejects a line without a colon (-1) and one with an empty name (0).
        if (colon <= 0)
            return false;
        request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    return true;
}

} // namespace

bool DevHttpRequest::hasHeader(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The first match wins when a header is repeated. An absent header and an empty one both give an
// empty result; hasHeader() tells them apart.
QByteArray DevHttpRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// The query is cut off before decoding, so an encoded question mark stays in the path:
// "/a%3Fb?x=1" gives "/a?b".
QString DevHttpRequest::path() const
{
    const qsizetype question = target.indexOf('?');
    return QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
}

QUrlQuery DevHttpRequest::query() const
{
    const qsizetype question = target.indexOf('?');
    return question < 0 ? QUrlQuery() : QUrlQuery(QString::fromLatin1(target.mid(question + 1)));
}

DevHttpResponse DevHttpResponse::json(QByteArray body, int status)
{
    return {status, {{"Content-Type", "application/json; charset=utf-8"}}, std::move(body)};
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

DevResponder::DevResponder(QTcpSocket *socket) : m_socket(socket) {}

bool DevResponder::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

// Does nothing once the connection is gone or this responder has already answered.
void DevResponder::respond(const DevHttpResponse &response)
{
    if (!isOpen())
        return;
    // These statuses carry no body in HTTP, so both the length header and any body bytes are left
    // out.
    const bool bodyless = response.status == 204 || response.status == 304 || response.status < 200;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonPhrase(response.status) + "\r\n";
    for (const auto &[name, value] : response.headers)
        out += name + ": " + value + "\r\n";
    if (!bodyless)
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    if (!bodyless)
        out += response.body;
    m_socket->write(out);
    m_socket->disconnectFromHost(); // after the written bytes have gone out
    // Makes isOpen() false, so a second respond() on this object returns early.
    m_socket = nullptr;
}

DevHttpServer::DevHttpServer(Handler handler, QObject *parent) : QObject(parent), m_handler(std::move(handler))
{
    connect(&m_server, &QTcpServer::newConnection, this, &DevHttpServer::accept);
}

// Port 0 lets the system choose a free port.
bool DevHttpServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void DevHttpServer::accept()
{
    // One signal can stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        // Shared with the readyRead lambda, which keeps the record alive between signals for as
        // long as the connection exists.
        auto pending = std::make_shared<Pending>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, pending] {
            if (pending->handled) {
                socket->readAll(); // one request per connection; the rest is ignored
                return;
            }
            pending->buffer += socket->readAll();
            if (!pending->headersDone) {
                const qsizetype end = pending->buffer.indexOf("\r\n\r\n");
                if (end < 0) {
                    // Checked while the head is still incomplete, so a head that never ends cannot
                    // grow the buffer without limit.
                    if (pending->buffer.size() > kMaxHeaderBytes) {
                        pending->handled = true;
                        refuse(socket, 431);
                    }
                    return;
                }
                if (end > kMaxHeaderBytes || !parseHead(pending->buffer.left(end), pending->request)) {
                    pending->handled = true;
                    refuse(socket, end > kMaxHeaderBytes ? 431 : 400);
                    return;
                }
                pending->headersDone = true;
                // Removes the head and the four bytes of the blank line that ends it; what is left
                // is the start of the body.
                pending->buffer.remove(0, end + 4);
                // The body is read by Content-Length alone and chunks are not decoded, hence the
                // 411.
                if (pending->request.hasHeader("Transfer-Encoding")) {
                    pending->handled = true;
                    refuse(socket, 411);
                    return;
                }
                bool ok = true;
                const QByteArray length = pending->request.header("Content-Length");
                // A missing length means no body. "abc" clears ok and "-5" is negative, so both
                // end in 400; a valid number above kMaxBodyBytes ends in 413.
                pending->bodyLength = length.isEmpty() ? 0 : length.toLongLong(&ok);
                if (!ok || pending->bodyLength < 0 || pending->bodyLength > kMaxBodyBytes) {
                    pending->handled = true;
                    refuse(socket, ok && pending->bodyLength > kMaxBodyBytes ? 413 : 400);
                    return;
                }
            }
            // Waits for further signals until the whole body is in. With a length of 0 the request
            // is handled in the same call that completed its head.
            if (pending->buffer.size() < pending->bodyLength)
                return;
            // Bytes beyond the declared length are dropped.
            pending->request.body = pending->buffer.left(pending->bodyLength);
            pending->buffer.clear();
            pending->handled = true;
            m_handler(pending->request, DevResponder(socket));
        });
    }
}

} // namespace plivet::dev
