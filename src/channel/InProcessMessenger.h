#pragma once

#include <plivet/BinaryMessenger.h>

#include <QObject>

namespace plivet {

class InProcessEndpoint;

// Both halves of a channel link inside one process: what the module side sends reaches the
// host side's handlers and the other way round, each delivery and each reply on a later turn
// of the event loop, in the order sent. The desktop host and the tests use it; a phone's
// host puts its own BinaryMessenger in its place.
class InProcessMessenger : public QObject
{
public:
    explicit InProcessMessenger(QObject *parent = nullptr);
    ~InProcessMessenger() override;

    [[nodiscard]] BinaryMessenger &moduleSide();
    [[nodiscard]] BinaryMessenger &hostSide();

private:
    InProcessEndpoint *m_module;
    InProcessEndpoint *m_host;
};

} // namespace plivet
