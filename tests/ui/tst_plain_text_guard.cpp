// A guard over the module's QML as it ships: a text element in the default format reads its
// text as markup (and fetches the pictures that an <img> names), so every text element is the
// shared PlainText, or a TextEdit bound to the plain format, and nothing sets a format from
// script. There is no list of exceptions: the module's own words are drawn plain as well. This
// reads every file, also the states that tst_outside_text's screens do not reach; that test
// reads the items of the shown screens at run time.
#include "tests/ui/ModuleQml.h"

#include "app/PageRegistry.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace plivet::test;

namespace {

const QString kModule = u":/Plivet/"_qs;
const QString kPlainText = u"src/common/ui/PlainText.qml"_qs;

// An element of one of `types`, with or without a qualifier ("Text {", "Q.Text {").
QRegularExpression elementOf(const QStringList &types)
{
    return QRegularExpression(u"(?<![\\w.])((?:[A-Z]\\w*\\.)?(%1))\\s*\\{"_qs.arg(types.join(u'|')));
}

// The expression bound to `name` directly inside the block that opens at `open` (a "{"), up
// to the end of its line, or an empty text when the block binds none.
QString binding(const QString &code, qsizetype open, const QString &name)
{
    const QRegularExpression property(u"(?<![\\w.])%1\\s*:"_qs.arg(name));
    int depth = 0;
    for (qsizetype i = open; i < code.size(); ++i) {
        if (code[i] == u'{')
            ++depth;
        else if (code[i] == u'}' && --depth == 0)
            return {};
        else if (depth == 1) {
            const QRegularExpressionMatch match = property.match(code, i, QRegularExpression::NormalMatch,
                                                                 QRegularExpression::AnchorAtOffsetMatchOption);
            if (match.hasMatch()) {
                const qsizetype from = match.capturedEnd();
                const qsizetype to = code.indexOf(u'\n', from);
                return code.mid(from, to < 0 ? -1 : to - from).trimmed();
            }
        }
    }
    return {};
}

// Names of the element types that draw text and may read it as markup: Qt's own, and the
// module's components whose root is one of them (with or without a qualifier).
QStringList markupTypes(const QList<QmlFile> &files)
{
    QStringList types{u"Text"_qs, u"Label"_qs, u"TextEdit"_qs, u"TextArea"_qs};
    static const QRegularExpression root(u"^\\s*(?:[A-Z]\\w*\\.)?([A-Z]\\w*)\\s*\\{"_qs, QRegularExpression::MultilineOption);
    bool grew = true;
    while (grew) {
        grew = false;
        for (const QmlFile &file : files) {
            const QString name = file.path.section(u'/', -1).chopped(4);
            const QRegularExpressionMatch match = root.match(codeOnly(file.text));
            if (file.path != kPlainText && match.hasMatch() && types.contains(match.captured(1)) && !types.contains(name)) {
                types << name;
                grew = true;
            }
        }
    }
    return types;
}

} // namespace

class TestPlainTextGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Uses the library, so that it is loaded and its resources with it.
        QCOMPARE(plivet::pageRegistry().size(), 4u);
    }

    void sharedComponentIsPlain()
    {
        QFile file(kModule + kPlainText);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString code = codeOnly(QString::fromUtf8(file.readAll()));
        QVERIFY(QRegularExpression(u"^\\s*import QtQuick\\s+Text\\s*\\{"_qs).match(code.simplified()).hasMatch());
        QVERIFY(code.contains(QRegularExpression(u"textFormat\\s*:\\s*Text\\.PlainText"_qs)));
    }

    void everyTextIsPlain()
    {
        const QList<QmlFile> files = moduleQml();
        QVERIFY2(files.size() > 20, "the module's QML was not found in its resources");
        const QRegularExpression element = elementOf(markupTypes(files));
        // A format set in a binding, from script or through setProperty: only the plain one may be.
        static const QRegularExpression format(u"(?<!\\w)textFormat[\"']?\\s*[:=,]\\s*([^\\n;}]*)"_qs);
        static const QRegularExpression plain(u"^(?:[A-Z]\\w*\\.)?(?:Text|TextEdit)\\.PlainText\\s*\\)?\\s*$"_qs);
        // The formats that read markup, named anywhere (a Binding element, a variable, a default).
        static const QRegularExpression markupFormat(u"\\.(?:RichText|StyledText|AutoText|MarkdownText)\\b"_qs);
        // Objects made from text at run time escape this reading.
        static const QRegularExpression madeFromText(u"\\bQt\\.createQmlObject\\s*\\("_qs);

        QStringList faults;
        for (const QmlFile &file : files) {
            if (file.path == kPlainText)
                continue;
            const QString code = codeOnly(file.text);
            const QString codeAndStrings = codeOnly(file.text, true);
            for (const QRegularExpressionMatch &match : element.globalMatch(code)) {
                const bool isEditor = match.captured(2) == u"TextEdit"_qs;
                if (isEditor && plain.match(binding(code, match.capturedEnd() - 1, u"textFormat"_qs)).hasMatch())
                    continue;
                faults << u"%1:%2: %3 may read markup: draw it with PlainText%4"_qs.arg(
                    file.path).arg(lineOf(code, match.capturedStart())).arg(match.captured(1),
                    isEditor ? u" (or bind textFormat: TextEdit.PlainText)"_qs : QString());
            }
            for (const QRegularExpressionMatch &match : format.globalMatch(codeAndStrings)) {
                if (!plain.match(match.captured(1)).hasMatch())
                    faults << u"%1:%2: sets textFormat to %3"_qs.arg(file.path).arg(lineOf(code, match.capturedStart())).arg(
                        match.captured(1).trimmed());
            }
            for (const QRegularExpressionMatch &match : markupFormat.globalMatch(code))
                faults << u"%1:%2: names the format %3"_qs.arg(file.path).arg(lineOf(code, match.capturedStart())).arg(match.captured(0));
            for (const QRegularExpressionMatch &match : madeFromText.globalMatch(code))
                faults << u"%1:%2: makes an object from text"_qs.arg(file.path).arg(lineOf(code, match.capturedStart()));
        }
        for (const QString &fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QCOMPARE(faults.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPlainTextGuard)
#include "tst_plain_text_guard.moc"
