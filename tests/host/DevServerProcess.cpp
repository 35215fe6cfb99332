/*
 * Launches the server binary with port 0, learns from the first line it prints which address it
 * got, and ends the process on destruction. After start() returns true, address() holds the
 * address; after false, error() says why.
 */
#include "tests/host/DevServerProcess.h"

#include <QRegularExpression>

DevServerProcess::~DevServerProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // Five seconds to exit on request, then a forced kill; the last wait lets the process end
    // before m_process is destroyed.
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QString DevServerProcess::binary()
{
    return QStringLiteral(PLIVET_DEVSERVER_BINARY);
}

bool DevServerProcess::start(const QStringList &arguments)
{
    m_process.start(binary(), QStringList{u"--port"_qs, u"0"_qs} + arguments);
    if (!m_process.waitForStarted() || !m_process.waitForReadyRead(10000)) {
        m_error = u"the API server did not start: "_qs + m_process.errorString();
        return false;
    }
    const QString ready = QString::fromUtf8(m_process.readLine()).trimmed();
    static const QRegularExpression announced(u"^devserver: listening on (http://127\\.0\\.0\\.1:\\d+)$"_qs);
    const QRegularExpressionMatch match = announced.match(ready);
    if (!match.hasMatch()) {
        m_error = u"the API server said: "_qs + ready;
        return false;
    }
    m_address = match.captured(1);
    return true;
}
