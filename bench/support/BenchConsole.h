#pragma once

// Keeps a benchmark's standard output to its figures: the module's console lines go to a log
// file, <dir>/<benchmark>-console.log, with <dir> from PLIVET_BENCH_LOG_DIR (scripts/bench
// sets it) or the temporary folder. The benchmark prints the file's name first.

#include "common/console/ConsoleOutput.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cstdio>

namespace plivetbench {

class ConsoleLog
{
public:
    // `append`: a benchmark that runs in several processes keeps the lines of all of them.
    explicit ConsoleLog(const char *benchmark, bool append = false)
    {
        const QByteArray dir = qgetenv("PLIVET_BENCH_LOG_DIR");
        const QString folder = dir.isEmpty() ? QDir::tempPath() : QString::fromLocal8Bit(dir);
        m_path = QDir(folder).filePath(QString::fromLatin1(benchmark) + u"-console.log"_qs);
        m_file = std::fopen(QFile::encodeName(m_path).constData(), append ? "a" : "w");
        if (m_file) {
            plivet::setConsoleOutput(m_file);
            std::printf("console lines of the module: %s\n", qPrintable(QDir::toNativeSeparators(m_path)));
        } else {
            std::printf("console lines of the module: standard output (cannot write %s)\n", qPrintable(m_path));
        }
        std::fflush(stdout);
    }
    ~ConsoleLog()
    {
        if (!m_file)
            return;
        plivet::setConsoleOutput(nullptr);
        std::fclose(m_file);
    }
    ConsoleLog(const ConsoleLog &) = delete;
    ConsoleLog &operator=(const ConsoleLog &) = delete;

private:
    QString m_path;
    std::FILE *m_file = nullptr;
};

} // namespace plivetbench
