#include "Console.h"

#include <cstdio>
#include <utility>

namespace plivet {

namespace {
Console::LineReceiver g_receiver = nullptr;
}

void Console::print(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (g_receiver)
        g_receiver(line);
}

Console::LineReceiver Console::setLineReceiver(LineReceiver receiver)
{
    return std::exchange(g_receiver, receiver);
}

} // namespace plivet
