/*
 * Reads the module's QML from the resources and prepares it for text searches. Blanking replaces
 * characters one for one, so an offset found in the result of codeOnly also fits the original text
 * and can be given to lineOf.
 */
#include "tests/ui/ModuleQml.h"

#include <QDirIterator>
#include <QFile>

#include <algorithm>

namespace plivet::test {

namespace {
const QString kModule = u":/Plivet/"_qs;
} // namespace

QList<QmlFile> moduleQml()
{
    QList<QmlFile> files;
    QDirIterator it(kModule, {u"*.qml"_qs}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.append({file.fileName().mid(kModule.size()), QString::fromUtf8(file.readAll())});
    }
    // The order no longer depends on how the resource directory is walked.
    std::sort(files.begin(), files.end(), [](const QmlFile &a, const QmlFile &b) { return a.path < b.path; });
    return files;
}

QString codeOnly(const QString &qml, bool keepStrings)
{
    QString code = qml;
    enum { Code, Line, Block, String } state = Code;
    QChar quote;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        const QChar next = i + 1 < code.size() ? code[i + 1] : QChar();
        switch (state) {
        case Code:
            if (c == u'/' && next == u'/')
                state = Line;
            else if (c == u'/' && next == u'*')
                state = Block;
            else if (c == u'"' || c == u'\'' || c == u'`') {
                state = String;
                quote = c;
                // Skips the blanking at the loop's end, so the opening quote stays.
                continue;
            }
            break;
        case Line:
            if (c == u'\n')
                state = Code;
            break;
        case Block:
            if (c == u'*' && next == u'/') {
                // Both characters are consumed together; left alone, the slash would be read as
                // code and could open a comment with the character after it.
                code[i] = code[i + 1] = u' ';
                ++i;
                state = Code;
                continue;
            }
            break;
        case String:
            if (c == u'\\') {
                // An escape is taken as a pair, so that \" does not end the string. An escaped
                // line break is kept, or later line numbers would shift.
                if (!keepStrings) {
                    code[i] = u' ';
                    if (i + 1 < code.size() && code[i + 1] != u'\n')
                        code[++i] = u' ';
                } else if (i + 1 < code.size()) {
                    ++i;
                }
                continue;
            }
            if (c == quote) {
                state = Code;
                continue;
            }
            break;
        }
        if (state != Code && c != u'\n' && !(state == String && keepStrings))
            code[i] = u' ';
    }
    return code;
}

int lineOf(const QString &text, qsizetype at)
{
    return int(text.left(at).count(u'\n')) + 1;
}

} // namespace plivet::test
