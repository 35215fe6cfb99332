#pragma once

#include <QStringList>

// Runs plivet-host offscreen with a driver script and collects what it prints.
struct HostRun
{
    int exitCode = -1;
    QStringList lines;

    static HostRun run(const QStringList &arguments, const QString &script, int timeoutMs = 60000);
    [[nodiscard]] qsizetype indexOf(const QString &line) const { return lines.indexOf(line); }
    [[nodiscard]] QStringList linesStartingWith(const QString &prefix) const;
};
