#pragma once

#include <QList>

namespace plivet::test {

// A listening TCP socket on 127.0.0.1 that never accepts.
// - With backlog 0 and fillQueue(), one connection fills its queue, so a further connect
//   stays pending: a connect time-out.
// - With a small receive buffer, the kernel completes the handshake but nobody reads, so
//   a large upload stalls: a send time-out.
class StalledListener
{
public:
    explicit StalledListener(int backlog, int receiveBuffer = 0);
    ~StalledListener();
    StalledListener(const StalledListener &) = delete;
    StalledListener &operator=(const StalledListener &) = delete;

    [[nodiscard]] bool isListening() const { return m_port != 0; }
    [[nodiscard]] quint16 port() const { return m_port; }
    bool fillQueue();

private:
    int m_fd = -1;
    quint16 m_port = 0;
    QList<int> m_clients;
};

} // namespace plivet::test
