#pragma once

#include <QList>
#include <QString>

namespace plivet::test {

// One QML file of the module as it ships, read from the library's resources.
struct QmlFile
{
    QString path; // inside the module, "src/..."
    QString text;
};

// Every QML file of the module, sorted by path. The library must be loaded (use any of its
// symbols) so that its resources are there.
[[nodiscard]] QList<QmlFile> moduleQml();

// The text with comments blanked, and with string contents blanked too unless `keepStrings`
// (quotes are kept either way), so that what is searched is only code. Lines stay where they are.
[[nodiscard]] QString codeOnly(const QString &qml, bool keepStrings = false);

// The line (from 1) of `at` in `text`.
[[nodiscard]] int lineOf(const QString &text, qsizetype at);

} // namespace plivet::test
