#pragma once

#include "DevHttpServer.h"

#include <QList>
#include <QString>

namespace plivet::test {

struct ScriptedReply
{
    int status = 200;
    QByteArray body;
    dev::DevHeaders headers = {{"Content-Type", "application/json; charset=utf-8"}};
    bool silent = false; // read the request and never answer
};

// An HTTP server on 127.0.0.1 that answers with the queued replies in order (then with the
// default reply) and records every request it read.
class ScriptedServer
{
public:
    ScriptedServer();
    ScriptedServer(const ScriptedServer &) = delete;
    ScriptedServer &operator=(const ScriptedServer &) = delete;

    void enqueue(ScriptedReply reply) { m_script.append(std::move(reply)); }
    void setDefaultReply(ScriptedReply reply) { m_default = std::move(reply); }

    [[nodiscard]] quint16 port() const { return m_http.port(); }
    [[nodiscard]] QString address() const; // "http://127.0.0.1:PORT", no trailing "/"
    [[nodiscard]] QString baseUrl() const { return address() + u'/'; }
    [[nodiscard]] const QList<dev::DevHttpRequest> &requests() const { return m_requests; }

private:
    dev::DevHttpServer m_http;
    QList<ScriptedReply> m_script;
    ScriptedReply m_default;
    QList<dev::DevHttpRequest> m_requests;
    QList<dev::DevResponder> m_unanswered;
};

} // namespace plivet::test
