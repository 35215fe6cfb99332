#include "Console.h"

#include <cstdio>

namespace plivet {

namespace {
ConsoleCapture *g_capture = nullptr;
}

void Console::print(const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    for (ConsoleCapture *c = g_capture; c; c = c->m_previous)
        c->m_lines.append(line);
}

ConsoleCapture::ConsoleCapture()
    : m_previous(g_capture)
{
    g_capture = this;
}

ConsoleCapture::~ConsoleCapture()
{
    // Captures nest like scopes; unlink this one wherever it stands.
    ConsoleCapture **link = &g_capture;
    while (*link && *link != this)
        link = &(*link)->m_previous;
    if (*link)
        *link = m_previous;
}

} // namespace plivet
