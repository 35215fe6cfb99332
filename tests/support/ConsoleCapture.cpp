#include "tests/support/ConsoleCapture.h"

#include "common/console/Console.h"

namespace plivet {

namespace {
ConsoleCapture *g_innermost = nullptr;
Console::LineReceiver g_receiverBefore = nullptr; // put back when the last capture ends
}

ConsoleCapture::ConsoleCapture()
    : m_previous(g_innermost)
{
    if (!g_innermost)
        g_receiverBefore = Console::setLineReceiver(&ConsoleCapture::receive);
    g_innermost = this;
}

ConsoleCapture::~ConsoleCapture()
{
    // Captures nest like scopes; unlink this one wherever it stands.
    ConsoleCapture **link = &g_innermost;
    while (*link && *link != this)
        link = &(*link)->m_previous;
    if (*link)
        *link = m_previous;
    if (!g_innermost)
        Console::setLineReceiver(g_receiverBefore);
}

void ConsoleCapture::receive(const QString &line)
{
    for (ConsoleCapture *c = g_innermost; c; c = c->m_previous)
        c->m_lines.append(line);
}

} // namespace plivet
