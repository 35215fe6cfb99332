#pragma once

#include <QStringList>

class QProcess;

// Runs plivet-host offscreen with a driver script and collects what it prints.
struct HostRun
{
    int exitCode = -1;
    bool crashed = false;
    QStringList lines;  // what the host printed on its standard output
    QString errorText;  // its standard error (sanitizer reports land here)

    // True when the host ran to the end and exited with 0.
    [[nodiscard]] bool succeeded() const { return !crashed && exitCode == 0; }
    // The exit and what the host printed, for a failure message (its standard error goes to
    // the test's own when the run fails).
    [[nodiscard]] QString report() const;

    static HostRun run(const QStringList &arguments, const QString &script, int timeoutMs = 60000);
    [[nodiscard]] qsizetype indexOf(const QString &line) const { return lines.indexOf(line); }
    [[nodiscard]] QStringList linesStartingWith(const QString &prefix) const;
};

// Starts the local API server (`binary`) in `server` on a free port of 127.0.0.1 and returns its
// address; on failure, an empty address and why in `error`.
[[nodiscard]] QString startDevServer(QProcess &server, const QString &binary, QString *error);
