#pragma once

#include "devserver/DevHttpServer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace plivet::test {

struct ScriptedReply
{
    int status = 200;
    std::optional<QByteArray> body; // none: the server's default body for the request
    dev::DevHeaders headers = {{"Content-Type", "application/json; charset=utf-8"}};
    bool held = false; // kept until releaseHeld(); a reply never released is never sent
};

// An HTTP server on 127.0.0.1 for tests. Requests take the queued replies in order (then the
// default reply), and are recorded. Paths given to serve() are answered by their own handler
// instead, without taking a reply, and only their paths are recorded.
class ScriptedServer
{
public:
    using BodyMaker = std::function<QByteArray(const dev::DevHttpRequest &request)>;
    using Handler = std::function<dev::DevHttpResponse(const dev::DevHttpRequest &request)>;

    // Port 0 picks a free port; a given one lets a test put a server back where another was.
    explicit ScriptedServer(quint16 port = 0);
    ScriptedServer(const ScriptedServer &) = delete;
    ScriptedServer &operator=(const ScriptedServer &) = delete;

    void enqueue(ScriptedReply reply) { m_script.append(std::move(reply)); }
    void setDefaultReply(ScriptedReply reply) { m_default = std::move(reply); }
    // The body of the replies that have none (without it, an empty body).
    void setDefaultBody(BodyMaker makeBody) { m_defaultBody = std::move(makeBody); }
    // Requests whose path starts with `pathPrefix` are answered by `handler`.
    void serve(const QString &pathPrefix, Handler handler);
    // Answers every held request now, in arrival order.
    void releaseHeld();
    // Answers the held request at `index` (in arrival order) now; the others stay held.
    void releaseHeldAt(qsizetype index);

    [[nodiscard]] quint16 port() const { return m_http.port(); }
    [[nodiscard]] QString address() const; // "http://127.0.0.1:PORT", no trailing "/"
    [[nodiscard]] QString baseUrl() const { return address() + u'/'; }
    // The requests that took a scripted reply, in arrival order.
    [[nodiscard]] const QList<dev::DevHttpRequest> &requests() const { return m_requests; }
    // The paths of the requests answered by a serve() handler, in arrival order.
    [[nodiscard]] const QStringList &servedPaths() const { return m_servedPaths; }
    [[nodiscard]] qsizetype heldCount() const { return m_held.size(); }

private:
    struct Route
    {
        QString pathPrefix;
        Handler handler;
    };
    struct Held
    {
        dev::DevResponder responder;
        dev::DevHttpResponse response;
    };

    void handle(const dev::DevHttpRequest &request, dev::DevResponder responder);

    dev::DevHttpServer m_http;
    QList<ScriptedReply> m_script;
    ScriptedReply m_default;
    BodyMaker m_defaultBody;
    QList<Route> m_routes;
    QList<dev::DevHttpRequest> m_requests;
    QStringList m_servedPaths;
    QList<Held> m_held;
};

} // namespace plivet::test
