#pragma once

#include <QString>
#include <QStringList>

namespace plivet {

// Collects the console's lines while in scope (they still go to standard output). Captures
// nest: every capture in scope receives every line.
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
    static void receive(const QString &line);

    QStringList m_lines;
    ConsoleCapture *m_previous = nullptr;
};

} // namespace plivet
