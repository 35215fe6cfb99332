#pragma once

// What both processes print at their first frame: the monotonic clock (the parent compares it
// with its own reading from just before it started the process) and the peak resident size.
#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>

inline long long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Prints the line after the window's first frame, then ends the process.
inline void reportFirstFrame(QQuickWindow &window)
{
    // frameSwapped may come from a render thread: the report runs on the main thread.
    QObject::connect(&window, &QQuickWindow::frameSwapped, qApp, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("FIRST_FRAME %lld %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    peakResidentKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }, Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}
