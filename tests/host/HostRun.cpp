/*
 * Runs the host binary as a child process, feeds it the script through standard input, and gathers
 * its exit state and output into a HostRun. The call blocks until the child exits or the timeout
 * passes. After that the other methods work only on the collected data, so a test can query one
 * result many times.
 */
#include "tests/host/HostRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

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
    // Sends end of file, which is how a reader of standard input learns that the script is
    // complete.
    process.closeWriteChannel();
    HostRun result;
    // On a timeout exitCode stays -1, so succeeded() is false although crashed is not set. What
    // the child printed before the kill is still collected below.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
    } else {
        result.exitCode = process.exitCode();
        result.crashed = process.exitStatus() == QProcess::CrashExit;
    }
    // Blank lines are dropped, so indexes count non-empty lines: "a\n\nb\n" gives a at 0 and b at
    // 1.
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    result.errorText = QString::fromUtf8(process.readAllStandardError());
    // A failure message is cut short by the test framework; a sanitizer report is long.
    if (!result.succeeded())
        std::fprintf(stderr, "-- plivet-host's standard error --\n%s\n", qPrintable(result.errorText));
    return result;
}

QString HostRun::report() const
{
    // The lines are appended after both arg() calls, so a % in the host's output is never taken
    // for a placeholder.
    return u"exit code %1%2\n"_qs.arg(exitCode).arg(crashed ? u" (crashed)"_qs : QString()) + lines.join(u'\n');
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

QString shotPath(const QString &name)
{
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath(u"shots"_qs);
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}
