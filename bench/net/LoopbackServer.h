#pragma once

#include <QByteArray>
#include <QHash>
#include <QThread>

#include <atomic>

namespace plivetbench {

// An HTTP/1.1 server on 127.0.0.1 in a thread of its own, so that serving costs the
// measured UI thread nothing. It keeps connections open (as a real API server does) and
// answers every GET with the fixed body registered for its path, or with 404.
class LoopbackServer
{
public:
    // `bodies`: path on the request line (e.g. "/small") to the JSON body served there.
    explicit LoopbackServer(QHash<QByteArray, QByteArray> bodies);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer &) = delete;
    LoopbackServer &operator=(const LoopbackServer &) = delete;

    // Port 0 when listening failed.
    [[nodiscard]] quint16 port() const { return m_port; }

private:
    QThread m_thread;
    std::atomic<quint16> m_port = 0;
};

} // namespace plivetbench
