// The host's environment through the public calls: a change of colour scheme, text scale or
// insets reaches screens that are already open (title bar, texts, body, toast, error page), the
// defaults give back the original look exactly, and bad values are refused with a console line.
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowHost.h"

#include "bridge/PageContainer.h"
#include "common/toast/Toast.h"

#include <plivet/HostEnvironment.h>

#include <QFont>
#include <QQuickItem>
#include <QTest>

#include <cmath>

using namespace plivet;
using namespace plivet::test;

namespace {

// Reads the colour through the property system, so it works on any item type. An item without that
// property gives an invalid QColor, which equals no real colour.
QColor colourOf(const QObject *item, const char *property = "color")
{
    return item->property(property).value<QColor>();
}

// The size in pixels as the item holds it now. QFont answers -1 for a font sized in points, so a
// text that stops using pixel sizes fails the comparisons.
int pixelSizeOf(const QObject *item)
{
    return item->property("font").value<QFont>().pixelSize();
}

// Maps through all the parents, so a shift of any ancestor, such as one made by an inset, shows in
// the result.
qreal sceneTop(const QQuickItem *item)
{
    return item->mapToScene(QPointF(0, 0)).y();
}

// The host's settings belong to the whole process, not to a window, so whatever a case sets would
// leak into the next one. The locale is not reset here.
void restoreDefaults()
{
    setColorScheme(ColorScheme::Light);
    setTextScale(1.0);
    setSafeAreaInsets({});
    setKeyboardInset(0);
}

// The item's own bounds, without children that overflow them, in scene coordinates.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// What the feedback form shows, read from its items.
struct FormLook
{
    // lookOf() fills these by position. Fields of one type stand side by side, so a swap there
    // still compiles; change the order in both places together.
    QColor page, bar, title, input;
    int titleSize = 0, inputSize = 0;
    qreal barHeight = 0, titleTop = 0, bodyTop = 0, contactHeight = 0;

    // Compares every field exactly, the qreal ones too. A field added above joins the comparison
    // without further work.
    bool operator==(const FormLook &) const = default;
};

// Takes a fresh snapshot at each call, so two calls around a change of setting show what the open
// form did with it. The items are found by object name, and renaming one in QML breaks the lookup,
// which has no null check.
FormLook lookOf(PageContainer *container)
{
    auto *title = container->findChild<QQuickItem *>(u"titleText"_qs);
    // The coloured bar is the parent of the title area. Its height is the one that grows with the
    // top inset.
    auto *bar = container->findChild<QQuickItem *>(u"titleArea"_qs)->parentItem();
    auto *input = container->findChild<QQuickItem *>(u"suggestionInput"_qs);
    return {colourOf(container->pageItem()), colourOf(bar), colourOf(title), colourOf(input),
            pixelSizeOf(title), pixelSizeOf(input), bar->height(), sceneTop(title),
            sceneTop(container->findChild<QQuickItem *>(u"feedbackBody"_qs)),
            container->findChild<QQuickItem *>(u"contactLine"_qs)->height()};
}

} // namespace

class TestHostEnvironment : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHost> m_host;

private Q_SLOTS:
    // The defaults are set before the window exists, so each case opens its screens in the
    // original look.
    void init()
    {
        restoreDefaults();
        m_host = std::make_unique<WindowHost>();
    }
    // Runs after a failed case too, when the form may still be open. The host goes first, so the
    // reset of the settings does not reach screens that are about to be destroyed.
    void cleanup()
    {
        m_host.reset();
        restoreDefaults();
    }

    void anOpenScreenFollowsEveryChange()
    {
        PageContainer *form = m_host->open(u"comment_suggest"_qs, paramsFrom(R"({"Cookie":"sid=1"})"));
        QVERIFY(form);
        // The snapshot that the last comparison of this case uses. The literal sizes and colours
        // below pin it down, so a changed design fails here and not at the end.
        const FormLook original = lookOf(form);
        QCOMPARE(original.page, QColor(Qt::white));
        QCOMPARE(original.title, QColor(0x32, 0x32, 0x32));
        QCOMPARE(original.titleSize, 16);
        QCOMPARE(original.inputSize, 14);
        QCOMPARE(original.barHeight, 48.0);
        QCOMPARE(original.bodyTop, 48.0);

        setColorScheme(ColorScheme::Dark);
        FormLook dark = lookOf(form);
        // Dark shades are checked by lightness bounds, which leaves the theme room to adjust them.
        QVERIFY(dark.page.lightness() < 60);
        QCOMPARE(dark.bar, dark.page);
        QVERIFY(dark.title.lightness() > 180);
        QCOMPARE(dark.input, dark.title);
        QCOMPARE(dark.titleSize, 16);

        setTextScale(1.5);
        FormLook large = lookOf(form);
        // The designed sizes times the scale: 16 x 1.5 = 24 for the title and 14 x 1.5 = 21 for
        // the input.
        QCOMPARE(large.titleSize, 24);
        QCOMPARE(large.inputSize, 21);
        QVERIFY(large.contactHeight >= 30);
        QCOMPARE(large.page, dark.page);

        // The bar's colour reaches under the system's bar; its title and the body sit below it.
        setSafeAreaInsets({40, 20, 0, 0});
        // The insets are given as top, bottom, left, right, so the top one is 40. It is compared
        // with the look at scale 1.5, which is still in force, to single out the effect of the
        // inset.
        FormLook inset = lookOf(form);
        QCOMPARE(inset.barHeight, large.barHeight + 40);
        QCOMPARE(inset.titleTop, large.titleTop + 40);
        QCOMPARE(inset.bodyTop, large.bodyTop + 40);

        restoreDefaults();
        QCOMPARE(lookOf(form), original);
        QVERIFY(m_host->release(form));
    }

    // The toast and the error page have roots of their own; they follow too.
    void toastAndErrorPageFollow()
    {
        PageContainer *error = m_host->open(u"prestige"_qs, paramsFrom("none"));
        QVERIFY(error);
        auto *message = error->findChild<QQuickItem *>(u"errorMessage"_qs);
        QVERIFY(message);
        QCOMPARE(colourOf(message), QColor(Qt::black));
        QCOMPARE(pixelSizeOf(message), 14);

        Toast::show(error->pageItem(), u"好"_qs);
        QQuickItem *box = nullptr;
        // The toast is looked up again on each try, and the pointer found is kept for the checks
        // below. It lives under the overlay, not under the page item.
        QVERIFY(waitUntil([&] { return (box = itemNamed(error->overlay(), u"toastBox"_qs)) != nullptr; }));
        auto *text = itemNamed(error->overlay(), u"toastText"_qs);
        const QColor lightBox = colourOf(box);
        // Black at alpha 0x99, which is 153 of 255, or 60 percent.
        QCOMPARE(lightBox, QColor::fromRgba(0x99000000));

        setColorScheme(ColorScheme::Dark);
        setTextScale(2.0);
        QVERIFY(colourOf(message).lightness() > 200);
        QCOMPARE(pixelSizeOf(message), 28);
        QVERIFY(colourOf(box) != lightBox);
        QCOMPARE(colourOf(text), QColor(Qt::white));
        QVERIFY(m_host->release(error));
    }

    // Each row has at most one bad value, so at most one console line is expected. The expected
    // scale of 1.3 is the value the case sets beforehand.
    void badValuesAreRefused_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<qreal>("inset");
        QTest::addColumn<qreal>("expectedScale");
        QTest::addColumn<QString>("line");

        QTest::newRow("scale not a number") << qreal(NAN) << 0.0 << 1.3
                                            << u"setTextScale: the scale is not a number, ignored"_qs;
        // A finite scale out of range is clamped without a console line: 40 becomes 3 and 0
        // becomes 0.5. Only a scale that is not a number is refused.
        QTest::newRow("scale too large") << 40.0 << 0.0 << 3.0 << QString();
        QTest::newRow("scale too small") << 0.0 << 0.0 << 0.5 << QString();
        QTest::newRow("negative inset") << 1.3 << -5.0 << 1.3
                                        << u"setSafeAreaInsets: insets must be numbers of 0 or more, ignored"_qs;
        QTest::newRow("infinite inset") << 1.3 << qreal(INFINITY) << 1.3
                                        << u"setSafeAreaInsets: insets must be numbers of 0 or more, ignored"_qs;
    }
    void badValuesAreRefused()
    {
        QFETCH(qreal, scale);
        QFETCH(qreal, inset);
        QFETCH(qreal, expectedScale);
        QFETCH(QString, line);

        // Good values that differ from the defaults come first, so a refusal that fell back to the
        // default would be noticed.
        setTextScale(1.3);
        setSafeAreaInsets({10, 10, 10, 10});
        // Capturing starts after the good values are set, so the lines compared below come from
        // the calls under test.
        ConsoleCapture console;
        setTextScale(scale);
        setSafeAreaInsets({10, inset, 10, 10});
        QCOMPARE(textScale(), expectedScale);
        // An inset of 0 is valid and replaces the 10, so only the rows with a bad inset can expect
        // the old value to stay.
        if (inset != 0)
            QCOMPARE(safeAreaInsets().bottom, 10.0);
        QCOMPARE(console.lines(), line.isEmpty() ? QStringList() : QStringList{line});
    }

    void badKeyboardHeightsAreRefused_data()
    {
        QTest::addColumn<qreal>("height");
        QTest::newRow("negative") << -1.0;
        QTest::newRow("not a number") << qreal(NAN);
        QTest::newRow("infinite") << qreal(INFINITY);
    }
    void badKeyboardHeightsAreRefused()
    {
        QFETCH(qreal, height);
        // The 120 must survive the refused call; a height reset to 0 would fail.
        setKeyboardInset(120);
        ConsoleCapture console;
        setKeyboardInset(height);
        QCOMPARE(keyboardInset(), 120.0);
        QCOMPARE(console.lines(), QStringList{u"setKeyboardInset: the height must be a number of 0 or more, ignored"_qs});
    }

    // With the keyboard up the focused input and 提交 stand between the title bar and the
    // keyboard's top; a change of the keyboard's height or of the focus is followed.
    void keyboardKeepsFocusedInputAndSubmitInView_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("field"); // the row that must show whole
        QTest::addColumn<qreal>("scale");
        // The height of a system bar at the bottom, passed as the second inset.
        QTest::addColumn<qreal>("bottomBar");
        QTest::newRow("suggestion box") << u"suggestionInput"_qs << u"suggestionBox"_qs << 1.0 << 0.0;
        QTest::newRow("contact line") << u"contactInput"_qs << u"contactLine"_qs << 1.0 << 0.0;
        QTest::newRow("suggestion box, large text, bottom bar") << u"suggestionInput"_qs << u"suggestionBox"_qs
                                                                << 1.5 << 30.0;
    }
    void keyboardKeepsFocusedInputAndSubmitInView()
    {
        QFETCH(QString, input);
        QFETCH(QString, field);
        QFETCH(qreal, scale);
        QFETCH(qreal, bottomBar);

        setTextScale(scale);
        setSafeAreaInsets({0, bottomBar, 0, 0});
        PageContainer *form = m_host->open(u"comment_suggest"_qs, paramsFrom(R"({"Cookie":"sid=1"})"));
        QVERIFY(form);
        auto *body = form->findChild<QQuickItem *>(u"feedbackBody"_qs);
        auto *row = form->findChild<QQuickItem *>(field);
        auto *submit = form->findChild<QQuickItem *>(u"submitButton"_qs);
        const qreal windowHeight = m_host->window.height();
        const qreal bodyTop = sceneTop(body);
        // True when the row and the button both lie whole between the top of the body and the
        // keyboard. The keyboard's height counts from the window's bottom edge, so a bottom bar is
        // not added to it.
        const auto inView = [&](qreal keyboard) {
            const QRectF fieldRect = sceneRect(row);
            const QRectF submitRect = sceneRect(submit);
            return fieldRect.top() >= bodyTop && submitRect.top() >= bodyTop
                && fieldRect.bottom() <= windowHeight - keyboard && submitRect.bottom() <= windowHeight - keyboard;
        };
        QVERIFY(!inView(260)); // 提交 lies far below a keyboard's top without the inset

        // Focus comes before the keyboard, since it decides which input the form has to bring into
        // view.
        form->findChild<QQuickItem *>(input)->forceActiveFocus();
        setKeyboardInset(260);
        QCOMPARE(keyboardInset(), 260.0);
        // Waits for the position instead of reading it at once, as the form may need time to
        // scroll.
        QVERIFY(waitUntil([&] { return inView(260); }, 2000));

        setKeyboardInset(300); // a taller keyboard (a suggestion row came up)
        QVERIFY(waitUntil([&] { return inView(300); }, 2000));

        setKeyboardInset(0);
        // With the keyboard gone the body reaches the window's bottom edge again, in the row with
        // a bottom bar too.
        QVERIFY(waitUntil([&] { return sceneRect(body).bottom() == windowHeight; }, 2000));
        QVERIFY(m_host->release(form));
    }

    void localeIsKept()
    {
        // Two different locales are set in turn, so the case cannot pass just because one of them
        // was already in force.
        setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
        QCOMPARE(locale().name(), u"en_GB"_qs);
        setLocale(QLocale(QLocale::Chinese, QLocale::China));
        QCOMPARE(locale().name(), u"zh_CN"_qs);
    }
};

QTEST_MAIN(TestHostEnvironment)
#include "tst_host_environment.moc"
