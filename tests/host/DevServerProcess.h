#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The local API server (plivet-devserver) as a process of its own, on a free port of
// 127.0.0.1; stopped when this object goes.
class DevServerProcess
{
public:
    DevServerProcess() = default;
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess &) = delete;
    DevServerProcess &operator=(const DevServerProcess &) = delete;

    // Starts the server with `arguments` after its port's and waits until it announces its
    // address; false (see error()) when it does not.
    bool start(const QStringList &arguments = {});
    [[nodiscard]] QString address() const { return m_address; } // "http://127.0.0.1:PORT"
    [[nodiscard]] QString error() const { return m_error; }

    [[nodiscard]] static QString binary();

private:
    QProcess m_process;
    QString m_address;
    QString m_error;
};
