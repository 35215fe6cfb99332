// A guard over the module's QML as it ships: every colour and every font size goes through
// Theme, so that all screens follow the host's colour scheme and text scale. A literal colour
// (any text Qt reads as a colour, or a colour made by a Qt function) or a font size that is not
// a Theme size or a number times Theme.textScale fails here, except the few listed below. This
// reads every file, also the states that tst_outside_text's screens do not reach; that test
// reads the colours and sizes of the shown screens at run time.
#include "tests/ui/ModuleQml.h"

#include "app/PageRegistry.h"

#include <QColor>
#include <QDebug>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace plivet::test;

namespace {

// Literal colours that stay, by file and literal: marks drawn on a colour of their own, which
// look the same in either scheme.
const QSet<QString> kOwnColours = {
    u"src/album/page/AlbumGridCell.qml|\"#FFEB3B\""_qs,   // the native camera tile
    u"src/album/page/AlbumGridCell.qml|\"#FF9800\""_qs,   // the AI camera tile
    u"src/album/page/AlbumGridCell.qml|\"#DE000000\""_qs, // the tiles' icon and word
    u"src/album/page/icons/AlbumCameraIcon.qml|\"#DE000000\""_qs,
    u"src/album/page/icons/AlbumCheckMark.qml|\"#FF9E9E9E\""_qs, // over a picture
    u"src/album/page/icons/AlbumCheckMark.qml|\"#40000000\""_qs,
    u"src/album/page/icons/AlbumCheckMark.qml|\"#FFFFD740\""_qs,
    u"src/album/page/icons/AlbumCheckMark.qml|\"white\""_qs,
    u"src/album/page/icons/AlbumCheckMark.qml|\"#DE000000\""_qs, // the order of choice on amber
    u"src/message/home/MessageAvatar.qml|\"#5B8FF9\""_qs, // a default; rows give the sender's colour
    u"src/message/home/MessageAvatar.qml|\"white\""_qs,   // the initial on the coloured disc
    u"src/message/home/MessageBellIcon.qml|\"#FFFF9D4D\""_qs,
    u"src/message/home/MessageBellIcon.qml|\"white\""_qs,
    u"src/message/home/MessageUnreadBadge.qml|\"#FFF5483B\""_qs,
    u"src/message/home/MessageUnreadBadge.qml|\"white\""_qs,
    u"src/common/ui/WaterDropHeader.qml|Qt.rgba(1, 1, 1, 0.55)"_qs, // the highlight on the coloured drop
    // The album's preview is a viewer: a dark stage with veiled bars in either scheme.
    u"src/album/page/AlbumPreviewView.qml|\"black\""_qs,
    u"src/album/page/AlbumPreviewView.qml|\"#B3000000\""_qs,
    u"src/album/page/AlbumPreviewView.qml|\"white\""_qs,
    u"src/album/page/AlbumPreviewView.qml|\"#757575\""_qs, // a picture without a file, on the stage
};

// Font sizes bound to a property whose value comes from Theme, by file and expression.
const QSet<QString> kForwardedSizes = {
    u"src/app/ErrorMainPage.qml|parent.textSize"_qs, // Theme.plainBodyTextSize unless set
    u"src/common/toast/ToastBox.qml|root.textSize"_qs, // the page's body size, from Theme
    u"src/album/page/icons/AlbumCheckMark.qml|mark.numberSize"_qs, // the order of choice, sized to its circle
};

// A quoted text (checked with QColor::isValidColorName) or a call of a Qt colour function up
// to its closing parenthesis.
// (Not a raw string: moc's tokenizer loses its way in a raw string that holds a quote mark.)
const QRegularExpression kQuoted(u"\"([^\"\\n]*)\"|'([^'\\n]*)'"_qs);
const QRegularExpression kColourCall(uR"((?<![\w.])Qt\.(?:rgba|rgb|hsla|hsva|hsl|hsv|lighter|darker|tint|alpha|color)\([^()\n]*\))"_qs);
const QRegularExpression kFontSize(uR"((?<![\w.])(?:font\.)?(?:pixelSize|pointSize)\s*:\s*([^\n;}]+))"_qs);
// What a font size may be bound to: a size of the theme, or a number (or a size property of the
// component) times the text scale, rounded.
const QRegularExpression kThemedSize(uR"(^(?:Theme\.\w+Size|Math\.round\(\s*(?:\d+|size|[\w.]+\.size|[\w.]+Size)\s*\*\s*Theme\.textScale\s*\))$)"_qs);

} // namespace

class TestThemeGuard : public QObject
{
    Q_OBJECT

    QStringList m_faults;
    QSet<QString> m_used;

    void check(const QSet<QString> &allowed, const QString &key, const QString &fault)
    {
        if (allowed.contains(key))
            m_used << key;
        else
            m_faults << fault;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(plivet::pageRegistry().size(), 4u); // loads the library and its resources
    }

    void everyColourAndFontSizeGoesThroughTheme()
    {
        const QList<QmlFile> files = moduleQml();
        QVERIFY2(files.size() > 20, "the module's QML was not found in its resources");
        for (const QmlFile &file : files) {
            const QString code = codeOnly(file.text, true);
            QList<QRegularExpressionMatch> colours;
            for (const QRegularExpressionMatch &match : kQuoted.globalMatch(code)) {
                const QString text = match.captured(1).isNull() ? match.captured(2) : match.captured(1);
                if (!text.isEmpty() && text != u"transparent"_qs && QColor::isValidColorName(text))
                    colours << match;
            }
            for (const QRegularExpressionMatch &match : kColourCall.globalMatch(code))
                colours << match;
            for (const QRegularExpressionMatch &match : std::as_const(colours)) {
                const QString key = file.path + u'|' + match.captured(0);
                check(kOwnColours, key, u"%1:%2: literal colour %3: take it from Theme"_qs.arg(
                    file.path).arg(lineOf(code, match.capturedStart())).arg(match.captured(0)));
            }
            for (const QRegularExpressionMatch &match : kFontSize.globalMatch(code)) {
                const QString binding = match.captured(1).trimmed();
                if (kThemedSize.match(binding).hasMatch())
                    continue;
                check(kForwardedSizes, file.path + u'|' + binding, u"%1:%2: font size %3 does not follow Theme"_qs.arg(
                    file.path).arg(lineOf(code, match.capturedStart())).arg(binding));
            }
        }
        QSet<QString> allowed = kOwnColours;
        allowed.unite(kForwardedSizes);
        for (const QString &key : std::as_const(allowed)) {
            if (!m_used.contains(key))
                m_faults << u"allowed but not found (remove it from the list): "_qs + key;
        }
        for (const QString &fault : std::as_const(m_faults))
            qWarning().noquote() << fault;
        QCOMPARE(m_faults.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestThemeGuard)
#include "tst_theme_guard.moc"
