#pragma once

#include <QStringList>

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

// Where a host test puts a picture of a screen: beside the test binary, to be looked at.
[[nodiscard]] QString shotPath(const QString &name);
