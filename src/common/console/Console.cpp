/*
 * Writes each line to the current output stream, flushes it and then passes it to the receiver, if
 * one is set. The stream and the receiver are globals shared by the whole process.
 */
#include "common/console/Console.h"
#include "common/console/ConsoleOutput.h"

#include <cstdio>
#include <utility>

namespace plivet {

namespace {
Console::LineReceiver g_receiver = nullptr;
std::FILE *g_output = nullptr; // standard output
}

void Console::print(const QString &line)
{
    std::FILE *out = g_output ? g_output : stdout;
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out);
    std::fputc('\n', out);
    std::fflush(out);
    if (g_receiver)
        g_receiver(line);
}

Console::LineReceiver Console::setLineReceiver(LineReceiver receiver)
{
    return std::exchange(g_receiver, receiver);
}

std::FILE *setConsoleOutput(std::FILE *out)
{
    std::FILE *previous = std::exchange(g_output, out);
    // Never returns null, so the caller can both write to the result and hand it back later.
    return previous ? previous : stdout;
}

} // namespace plivet
