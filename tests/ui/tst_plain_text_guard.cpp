// A guard over the module's QML as it ships: a text element in the default format reads its
// text as markup (and fetches the pictures that an <img> names), so every text element is the
// shared PlainText, except those listed below, which draw texts of the module's own. A new
// screen that draws a server's, the host's or the native half's text with a bare Text fails here.
#include "tests/ui/ModuleQml.h"

#include "app/PageRegistry.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace plivet::test;

namespace {

const QString kModule = u":/Plivet/"_qs;
const QString kPlainText = u"src/common/ui/PlainText.qml"_qs;

// Text elements that may read markup, by file and by the expression their `text` is bound to
// (empty: bound where the component is used). Each expression yields a text the module made.
const QSet<QString> kOwnTexts = {
    u"src/album/page/AlbumBarWord.qml|"_qs,                       // its users bind the words below
    u"src/album/page/AlbumPageView.qml|qsTr(\"取消\")"_qs,
    u"src/album/page/AlbumPageView.qml|qsTr(\"下一步\")"_qs,
    u"src/album/page/AlbumPreviewView.qml|qsTr(\"下一步\")"_qs,
    u"src/album/page/AlbumGridCell.qml|cell.kind === AlbumGridModel.NativeCamera ? qsTr(\"本地相机\") : qsTr(\"AI相机\")"_qs,
    u"src/album/page/AlbumMainView.qml|qsTr(\"没有发现照片哦\")"_qs,
    u"src/album/page/AlbumNoticeBar.qml|bar.action"_qs,            // its users pass the module's words
    u"src/album/page/AlbumDeniedView.qml|qsTr(\"去设置\")"_qs,
    u"src/feedback/CommentSuggestForm.qml|qsTr(\"提交\")"_qs,
    u"src/common/ui/LoadMoreFooter.qml|footer.controller.footerText"_qs, // fixed texts per state
    u"src/common/ui/WaterDropHeader.qml|header.controller.headerText"_qs, // fixed texts per state
    u"src/message/home/MessageItemRow.qml|row.time"_qs,           // formatted from a number
    u"src/message/home/MessageNotificationRow.qml|row.time"_qs,   // formatted from a number
    u"src/message/home/MessageUnreadBadge.qml|badge.text"_qs,     // a count, "99+" above 99
};

// The expression bound to `text` directly inside the block that opens at `open` (a "{"), as
// written in `qml`, or an empty text when the block binds none.
QString textBinding(const QString &qml, const QString &code, qsizetype open)
{
    static const QRegularExpression property(u"(?<![\\w.])text\\s*:"_qs);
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
                qsizetype to = from;
                int nested = 0;
                while (to < code.size() && (nested > 0 || (code[to] != u'\n' && code[to] != u';' && code[to] != u'}'))) {
                    nested += code[to] == u'(' || code[to] == u'[' ? 1 : code[to] == u')' || code[to] == u']' ? -1 : 0;
                    ++to;
                }
                return qml.mid(from, to - from).simplified();
            }
        }
    }
    return {};
}

// Names of the element types that draw text and may read it as markup: Qt's own, and the
// module's components whose root is one of them.
QStringList markupTypes(const QList<QmlFile> &files)
{
    QStringList types{u"Text"_qs, u"Label"_qs};
    static const QRegularExpression root(u"^\\s*([A-Z]\\w*)\\s*\\{"_qs, QRegularExpression::MultilineOption);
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

    void everyTextIsPlainOrTheModulesOwn()
    {
        const QList<QmlFile> files = moduleQml();
        QVERIFY2(files.size() > 20, "the module's QML was not found in its resources");
        const QStringList types = markupTypes(files);
        const QRegularExpression element(u"(?<![\\w.])(%1)\\s*\\{"_qs.arg(types.join(u'|')));
        static const QRegularExpression format(u"(?<![\\w.])textFormat\\s*:"_qs);

        QStringList faults;
        QSet<QString> used;
        for (const QmlFile &file : files) {
            if (file.path == kPlainText)
                continue;
            const QString code = codeOnly(file.text);
            for (const QRegularExpressionMatch &match : element.globalMatch(code)) {
                const QString binding = textBinding(file.text, code, match.capturedEnd() - 1);
                const QString key = file.path + u'|' + binding;
                if (kOwnTexts.contains(key)) {
                    used << key;
                    continue;
                }
                faults << u"%1:%2: %3 { text: %4 } may read markup: draw it with PlainText"_qs.arg(
                    file.path).arg(lineOf(code, match.capturedStart())).arg(match.captured(1), binding);
            }
            // The format is the shared component's to set; nothing may turn markup back on.
            for (const QRegularExpressionMatch &match : format.globalMatch(code))
                faults << u"%1:%2: sets textFormat"_qs.arg(file.path).arg(lineOf(code, match.capturedStart()));
        }
        for (const QString &key : kOwnTexts) {
            if (!used.contains(key))
                faults << u"allowed but not found (remove it from the list): "_qs + key;
        }
        for (const QString &fault : std::as_const(faults))
            qWarning().noquote() << fault;
        QCOMPARE(faults.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPlainTextGuard)
#include "tst_plain_text_guard.moc"
