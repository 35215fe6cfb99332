#include "HostRun.h"

#include <QProcess>
#include <QProcessEnvironment>

HostRun HostRun::run(const QStringList &arguments, const QString &script, int timeoutMs)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QStringLiteral(PLIVET_HOST_BINARY), arguments + QStringList{u"--script"_qs, u"-"_qs});
    process.waitForStarted();
    process.write(script.toUtf8());
    process.closeWriteChannel();
    HostRun result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    } else {
        result.exitCode = process.exitCode();
    }
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return result;
}

QStringList HostRun::linesStartingWith(const QString &prefix) const
{
    QStringList out;
    for (const QString &line : lines) {
        if (line.startsWith(prefix))
            out << line;
    }
    return out;
}
