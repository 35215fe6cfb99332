#pragma once

#include <QString>
#include <QStringList>

namespace plivet {

// The one sink for the module's console lines. Lines go to standard output, one per call,
// flushed at once. A ConsoleCapture in scope receives them as well (tests read it).
class Console
{
public:
    static void print(const QString &line);
};

class ConsoleCapture
{
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture &) = delete;
    ConsoleCapture &operator=(const ConsoleCapture &) = delete;

    [[nodiscard]] const QStringList &lines() const { return m_lines; }
    [[nodiscard]] bool contains(const QString &line) const { return m_lines.contains(line); }
    [[nodiscard]] int count(const QString &line) const { return int(m_lines.count(line)); }
    void clear() { m_lines.clear(); }

private:
    friend class Console;
    QStringList m_lines;
    ConsoleCapture *m_previous = nullptr;
};

} // namespace plivet
