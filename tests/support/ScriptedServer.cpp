/*
 * Answers each request either from the first matching route or from the reply script, which is
 * used up one entry per request. Scripted replies may be parked together with their responder
 * until a release call sends them.
 */
#include "tests/support/ScriptedServer.h"

namespace plivet::test {

ScriptedServer::ScriptedServer(quint16 port)
    : m_http([this](const dev::DevHttpRequest &request, dev::DevResponder responder) {
        handle(request, std::move(responder));
    })
{
    if (!m_http.listen(port))
        qFatal("the scripted test server cannot listen: %s", qPrintable(m_http.errorString()));
}

QString ScriptedServer::address() const
{
    return u"http://127.0.0.1:%1"_qs.arg(port());
}

void ScriptedServer::serve(const QString &pathPrefix, Handler handler)
{
    m_routes.append({pathPrefix, std::move(handler)});
}

void ScriptedServer::handle(const dev::DevHttpRequest &request, dev::DevResponder responder)
{
    const QString path = request.path();
    // Routes are tried in the order they were added, so "/a" added before "/a/b" takes both.
    for (const Route &route : std::as_const(m_routes)) {
        if (path.startsWith(route.pathPrefix)) {
            m_servedPaths << path;
            responder.respond(route.handler(request));
            return;
        }
    }
    m_requests.append(request);
    const ScriptedReply reply = m_script.isEmpty() ? m_default : m_script.takeFirst();
    // The body is settled on arrival, so a held reply keeps it if the default changes later.
    QByteArray body;
    if (reply.body)
        body = *reply.body;
    else if (m_defaultBody)
        body = m_defaultBody(request);
    dev::DevHttpResponse response{reply.status, reply.headers, std::move(body)};
    if (reply.held)
        m_held.append({std::move(responder), std::move(response)});
    else
        responder.respond(response);
}

void ScriptedServer::releaseHeld()
{
    // The list is emptied first, so the loop never walks a list that is being appended to.
    for (Held &held : std::exchange(m_held, {}))
        held.responder.respond(held.response);
}

void ScriptedServer::releaseHeldAt(qsizetype index)
{
    // The index must be below heldCount(); later entries then move down by one.
    Held held = m_held.takeAt(index);
    held.responder.respond(held.response);
}

} // namespace plivet::test
