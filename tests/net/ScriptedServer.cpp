/*
 * Records each request, then answers with the next queued reply or, once none is left, the
 * default.
 */
#include "ScriptedServer.h"

namespace plivet::test {

ScriptedServer::ScriptedServer()
    : m_http([this](const dev::DevHttpRequest &request, dev::DevResponder responder) {
        m_requests.append(request);
        const ScriptedReply reply = m_script.isEmpty() ? m_default : m_script.takeFirst();
        if (reply.silent)
            m_unanswered.append(std::move(responder)); // keeps nothing alive but the handle
        else
            responder.respond({reply.status, reply.headers, reply.body});
    })
{
    // Started in the body because the handler uses members constructed after m_http.
    m_http.listen(0);
}

QString ScriptedServer::address() const
{
    return u"http://127.0.0.1:%1"_qs.arg(port());
}

} // namespace plivet::test
