/*
 * Opens a loopback socket that listens but never accepts, and can connect to itself to take up its
 * own queue. All descriptors stay open until the destructor, which keeps the queue occupied.
 */
#include "tests/net/StalledListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace plivet::test {

namespace {

sockaddr_in loopback(quint16 port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

StalledListener::StalledListener(int backlog, int receiveBuffer)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_fd < 0)
        return;
    // Set before listen(), so that connections inherit the small buffer from their handshake on.
    if (receiveBuffer > 0)
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(m_fd, backlog) != 0
        || ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    // Reached only when every call succeeded; otherwise the port stays 0 and isListening() is
    // false.
    m_port = ntohs(address.sin_port);
}

StalledListener::~StalledListener()
{
    for (const int fd : std::as_const(m_clients))
        ::close(fd);
    if (m_fd >= 0)
        ::close(m_fd);
}

bool StalledListener::fillQueue()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // Kept before connecting, so the destructor closes it even if connect() fails.
    m_clients.append(fd);
    const sockaddr_in address = loopback(m_port);
    return ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
}

} // namespace plivet::test
