/*
 * Checks toasts from the call to Toast::show down to the drawn box: timing, geometry, stacking,
 * dismissal, teardown and message text. Each test builds a small page with an overlay, shows a
 * toast from an item inside the page, and moves a manual clock forward to exact milliseconds
 * instead of waiting. Results are read both from the toast's animated values and from the items in
 * the scene. The last test alone runs on real window frames.
 */
#include "bridge/OverlayLayer.h"
#include "tests/support/ConsoleCapture.h"
#include "common/toast/AnimationDriver.h"
#include "common/toast/BounceOutCurve.h"
#include "common/toast/FrameAnimationClock.h"
#include "tests/support/ManualAnimationClock.h"
#include "common/toast/Toast.h"
#include "common/toast/ToastView.h"
#include "common/toast/ToastWidget.h"
#include "tests/support/TestSupport.h"

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace plivet;
using plivet::test::processEvents;
using plivet::test::waitUntil;

namespace {

constexpr double kW = 400;
constexpr double kH = 800;
// For the 800 high container this is 680, so a toast that starts 30 lower has its bottom edge at
// 710.
constexpr double kRestingBottom = kH * 0.85; // the box's bottom edge once the slide is over

// A page container as the bridge builds it: a page with a control that counts taps, and an
// overlay layer above it. `context` stands for the caller's place inside the page.
constexpr auto kContainerQml = R"(
import QtQuick
import Plivet
Item {
    id: root
    width: 400; height: 800
    property int taps: 0
    Item {
        objectName: "page"
        anchors.fill: parent
        MouseArea { anchors.fill: parent; onClicked: root.taps++ }
        Item { objectName: "context"; width: 10; height: 10 }
    }
    OverlayLayer { objectName: "overlay"; anchors.fill: parent }
}
)";

constexpr auto kLongMessage = "请求超时 the server did not answer within the time the client allows, "
                              "so the request was given up and nothing was changed on the page";

// Absolute tolerance for values that went through floating-point steps, where an exact comparison
// could fail on rounding.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// The scene one test works on. Members are destroyed in reverse order, so the window and the clock
// it owns go before the engine, and the destructor's body deletes the root before both.
struct Container
{
    QQmlEngine engine;
    QQuickWindow window;
    // Guarded because a test may delete the root early; the pointer is then null and the delete in
    // the destructor does nothing.
    QPointer<QQuickItem> root;
    QQuickItem *context = nullptr;
    OverlayLayer *overlay = nullptr;
    // Stays null when the container is made without a manual clock; such a test has to wait in
    // real time.
    ManualAnimationClock *clock = nullptr;

    // With `manualClock` the container's toasts run on a clock owned by the window, which
    // outlives the container itself.
    explicit Container(bool manualClock = true)
    {
        engine.addImportPath(u"qrc:/"_qs); // where the module's qmldir is embedded: ToastBox uses its files
        QQmlComponent component(&engine);
        component.setData(kContainerQml, QUrl(u"qrc:/tst_toast/Container.qml"_qs));
        root = qobject_cast<QQuickItem *>(component.create());
        // A fixture that does not load would make every later check meaningless, so the program
        // stops here with the QML errors.
        if (!root)
            qFatal("container does not load: %s", qPrintable(component.errorString()));
        context = root->findChild<QQuickItem *>(u"context"_qs);
        overlay = root->findChild<OverlayLayer *>(u"overlay"_qs);
        if (manualClock)
            clock = new ManualAnimationClock(&window);
        window.resize(int(kW), int(kH));
        // This sets the visual parent only. The window does not own the root, which is why the
        // destructor deletes it.
        root->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not exposed");
    }
    ~Container() { delete root; }

    // Picks the toasts out of the overlay's visual children, in the order they were added; the
    // stacking test relies on the oldest coming first.
    [[nodiscard]] QList<ToastWidget *> entries() const
    {
        QList<ToastWidget *> result;
        for (QQuickItem *child : overlay->childItems()) {
            if (auto *entry = qobject_cast<ToastWidget *>(child))
                result << entry;
        }
        return result;
    }
    [[nodiscard]] QList<ToastView *> views() const
    {
        // Views are found through the object tree, not among the visual children, and only
        // directly under the overlay.
        return overlay->findChildren<ToastView *>(QString(), Qt::FindDirectChildrenOnly);
    }
    [[nodiscard]] int taps() const { return root->property("taps").toInt(); }
};

// Returns null if the entry has no such item; callers use the result unchecked.
QQuickItem *boxOf(const QQuickItem *entry)
{
    return entry->findChild<QQuickItem *>(u"toastBox"_qs);
}

QQuickItem *textOf(const QQuickItem *entry)
{
    return entry->findChild<QQuickItem *>(u"toastText"_qs);
}

// What the eye sees: the product of every opacity from the item up to the overlay.
double effectiveOpacity(const QQuickItem *item)
{
    double opacity = 1.0;
    // The walk stops at the overlay and leaves its own opacity out. With one factor at 1.0 and
    // another at 0.5 the result is 0.5, wherever in the chain each one is applied.
    for (; item && !qobject_cast<const OverlayLayer *>(item); item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

// Scene coordinates are also the window's, so the centre of this rectangle can be used directly
// for a mouse click.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

class TestToast : public QObject
{
    Q_OBJECT

    std::unique_ptr<Container> c;

private Q_SLOTS:
    // Qt Test calls init and cleanup around every data row too, so each row starts with an empty
    // overlay and its clock at 0.
    void init() { c = std::make_unique<Container>(); }
    void cleanup() { c.reset(); }

    void curveValues_data()
    {
        // The expected values lie on 3t³ - 7t² + 5t. At 0.5 that is 0.375 - 1.75 + 2.5 = 1.125,
        // beyond the end value, and the slope is zero at 5/9, which makes that row the highest
        // point.
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("expected");
        QTest::newRow("start") << 0.0 << 0.0;
        QTest::newRow("quarter") << 0.25 << 0.859375;
        QTest::newRow("first reaches 1") << 1.0 / 3.0 << 1.0;
        QTest::newRow("half") << 0.5 << 1.125;
        QTest::newRow("peak") << 5.0 / 9.0 << 825.0 / 729.0;
        QTest::newRow("three quarters") << 0.75 << 1.078125;
        QTest::newRow("end") << 1.0 << 1.0;
    }
    void curveValues()
    {
        QFETCH(double, t);
        QFETCH(double, expected);
        // Thirds and ninths have no exact double, hence the tolerance. On failure 17 digits are
        // printed, enough to tell any two doubles apart.
        QVERIFY2(std::abs(toast::BounceOutCurve::transform(t) - expected) < 1e-12,
                 qPrintable(QString::number(toast::BounceOutCurve::transform(t), 'g', 17)));
    }

    // One toast shown at 0 ms, looked at after `ms`: the three animated values, what they do
    // to the drawn box (effective opacity, position), and whether the entry is still there.
    void timeline_data()
    {
        // Fade-in is ms / 250 up to 1, and offset is 30 * (1 - curve(ms / 350)). At 70 ms this
        // gives 0.28 and, with curve(0.2) = 0.744, 30 * 0.256 = 7.68. A negative offset means the
        // box is above its resting place. Fade-out is 1 - (ms - 3500) / 250, so 3625 ms gives 0.5.
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("fadeIn");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("fadeOut");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("inserted") << 0 << 0.0 << 30.0 << 1.0 << true << false;
        QTest::newRow("rising") << 70 << 0.28 << 7.68 << 1.0 << true << false;
        QTest::newRow("above rest") << 175 << 0.7 << -3.75 << 1.0 << true << false;
        // The curve peaks at 5/9 of 350 ms, about 194.4, so 194 is the nearest whole millisecond.
        QTest::newRow("near peak") << 194 << 0.776 << -4234464.0 / 1071875.0 << 1.0 << true << false;
        QTest::newRow("opaque") << 250 << 1.0 << -960.0 / 343.0 << 1.0 << true << false;
        QTest::newRow("at rest") << 350 << 1.0 << 0.0 << 1.0 << true << false;
        // This row and the next pin the end of the hold to one millisecond, as the last two rows
        // do for the removal.
        QTest::newRow("end of hold") << 3499 << 1.0 << 0.0 << 1.0 << true << false;
        QTest::newRow("fade-out starts") << 3500 << 1.0 << 0.0 << 1.0 << true << true;
        QTest::newRow("fading out") << 3625 << 1.0 << 0.0 << 0.5 << true << true;
        QTest::newRow("last moment") << 3749 << 1.0 << 0.0 << 0.004 << true << true;
        QTest::newRow("removed") << 3750 << 1.0 << 0.0 << 0.0 << false << true;
    }
    void timeline()
    {
        QFETCH(int, ms);
        QFETCH(double, fadeIn);
        QFETCH(double, offset);
        QFETCH(double, fadeOut);
        QFETCH(bool, shown);
        QFETCH(bool, dismissed);

        Toast::show(c->context, u"hello"_qs);
        QCOMPARE(c->views().size(), 1);
        // Guarded pointers, because the view and its entry delete themselves at 3750 ms and the
        // test then checks that they are gone.
        QPointer<ToastView> view = c->views().constFirst();
        QPointer<ToastWidget> entry = view->entry();
        QVERIFY(view->fadeInDriver()->isRunning()); // the entrance has started when show returns
        QVERIFY(view->slideDriver()->isRunning());

        // One call covers the whole stretch, so the fade-out has to be timed from 3500 ms and not
        // from where the clock stops: at 3625 ms it must be half done, not just starting.
        c->clock->advance(ms);

        QCOMPARE(c->entries().contains(entry.data()), shown);
        QCOMPARE(view->dismissed(), dismissed);
        // The limits are strict: at exactly 250 ms the fade-in driver has already stopped, and the
        // same holds for the other two at their ends.
        QCOMPARE(view->fadeInDriver()->isRunning(), ms < 250);
        QCOMPARE(view->slideDriver()->isRunning(), ms < 350);
        QCOMPARE(view->fadeOutDriver()->isRunning(), ms >= 3500 && ms < 3750);
        if (shown) {
            QVERIFY2(near(entry->opacityAnim1(), fadeIn), qPrintable(QString::number(entry->opacityAnim1())));
            QVERIFY2(near(entry->offsetAnim(), offset), qPrintable(QString::number(entry->offsetAnim())));
            QVERIFY2(near(entry->opacityAnim2(), fadeOut), qPrintable(QString::number(entry->opacityAnim2())));
            const QQuickItem *box = boxOf(entry);
            QVERIFY(near(effectiveOpacity(box), fadeIn * fadeOut));
            QVERIFY2(std::abs(sceneRect(box).bottom() - (kRestingBottom + offset)) < 1e-3,
                     qPrintable(QString::number(sceneRect(box).bottom())));
        } else {
            // The view releases itself, its drivers and its entry.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!view);
            QVERIFY(!entry);
        }
    }

    void boxGeometry_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("short") << u"提交成功"_qs << false;
        QTest::newRow("long") << QString::fromUtf8(kLongMessage) << true;
    }
    void boxGeometry()
    {
        QFETCH(QString, message);
        QFETCH(bool, wraps);
        Toast::show(c->context, message);
        // At 350 ms the slide is over, so the box can be measured at rest.
        c->clock->advance(350);
        const QQuickItem *box = boxOf(c->entries().constFirst());
        const QQuickItem *text = textOf(c->entries().constFirst());

        // Checks the box against an overlay of w by h. For 400 by 800 the width is at most 240,
        // the centre at 200 and the bottom at 680; for 600 by 500 these are 360, 300 and 425.
        auto check = [&](double w, double h) {
            const QRectF r = sceneRect(box);
            QVERIFY2(r.width() <= 0.6 * w + 1e-9, qPrintable(QString::number(r.width())));
            QVERIFY(near(r.center().x(), w / 2));
            QVERIFY(near(r.bottom(), 0.85 * h));
            QVERIFY(near(r.height(), text->height() + 20));
            QVERIFY(text->height() > 0);
            QCOMPARE(text->property("lineCount").toInt() > 1, wraps);
            if (wraps)
                QVERIFY(near(r.width(), 0.6 * w));
        };
        check(kW, kH);
        // A failed QVERIFY inside the lambda returns from the lambda only, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        // The margins follow the overlay when it is laid out again.
        c->root->setSize({600, 500});
        check(600, 500);
    }

    void markupIsShownAsText()
    {
        Toast::show(c->context, u"a<br>b"_qs);
        const QQuickItem *text = textOf(c->entries().constFirst());
        QCOMPARE(text->property("text").toString(), u"a<br>b"_qs);
        // Read as markup, the tag would break the text into two lines; a single line shows it was
        // taken literally.
        QCOMPARE(text->property("lineCount").toInt(), 1);
    }

    void tapReachesThePageBelow()
    {
        Toast::show(c->context, u"hello"_qs);
        c->clock->advance(350);
        const QPoint centre = sceneRect(boxOf(c->entries().constFirst())).center().toPoint();
        // The click lands on the middle of the box, yet the page's mouse area must count it, and
        // the toast must stay.
        QTest::mouseClick(&c->window, Qt::LeftButton, {}, centre);
        QCOMPARE(c->taps(), 1);
        QCOMPARE(c->entries().size(), 1);
    }

    void toastsStackAndLeaveOnTheirOwnTimelines()
    {
        Toast::show(c->context, u"first"_qs);
        c->clock->advance(1000);
        Toast::show(c->context, u"second"_qs);
        // The first toast was shown at 0 ms and the second at 1000 ms, so they are due to leave at
        // 3750 and 4750 ms.
        const auto entries = c->entries();
        QCOMPARE(entries.size(), 2);
        QPointer<ToastWidget> first = entries[0];
        QPointer<ToastWidget> second = entries[1];
        QCOMPARE(textOf(second)->property("text").toString(), u"second"_qs);
        QVERIFY(second->z() > first->z());
        QCOMPARE(first->opacityAnim1(), 1.0); // the new toast leaves the first one alone
        QCOMPARE(second->opacityAnim1(), 0.0);

        c->clock->advance(350);
        QCOMPARE(sceneRect(boxOf(first)).bottom(), sceneRect(boxOf(second)).bottom());
        QCOMPARE(sceneRect(boxOf(first)).center().x(), sceneRect(boxOf(second)).center().x());

        // Brings the clock from 1350 to 3749 ms, the last moment of the first toast.
        c->clock->advance(3749 - 1350);
        QCOMPARE(c->entries(), (QList<ToastWidget *>{first, second}));
        c->clock->advance(1);
        QCOMPARE(c->entries(), (QList<ToastWidget *>{second}));
        QCOMPARE(second->opacityAnim2(), 1.0);
        // Now at 4749 ms, one millisecond before the second toast goes.
        c->clock->advance(999);
        QCOMPARE(c->entries(), (QList<ToastWidget *>{second}));
        c->clock->advance(1);
        QVERIFY(c->entries().isEmpty());
    }

    void secondDismissChangesNothing()
    {
        Toast::show(c->context, u"hello"_qs);
        QPointer<ToastView> view = c->views().constFirst();
        QSignalSpy removed(view, &ToastView::removed);
        c->clock->advance(1000);

        view->dismiss();
        QVERIFY(view->dismissed());
        c->clock->advance(100);
        // 100 of the 250 ms of fade-out have passed: 1 - 0.4 = 0.6.
        QVERIFY(near(view->entry()->opacityAnim2(), 0.6));
        view->dismiss(); // no second fade-out: the value goes on from where it is
        // Moves no time but lets the clock deliver values, so a fade-out wrongly started again
        // would show here as 1.0.
        c->clock->advance(0);
        QVERIFY(near(view->entry()->opacityAnim2(), 0.6));
        // 249 ms after the first dismissal; the next millisecond completes the fade-out.
        c->clock->advance(149);
        QCOMPARE(c->entries().size(), 1);
        c->clock->advance(1);
        QVERIFY(c->entries().isEmpty());
        QCOMPARE(removed.size(), 1);

        // The hold still ends at 3500 ms and calls dismiss on the dismissed view: no effect.
        c->clock->advance(3000);
        QCOMPARE(removed.size(), 1);
        QVERIFY(c->entries().isEmpty());
    }

    // The container (and its overlay) goes away while a toast waits for its hold or its
    // fade-out: the waits that are still due must not touch anything.
    void containerGoneWhileWaiting_data()
    {
        QTest::addColumn<int>("goneAt");
        QTest::newRow("during the entrance") << 100;
        QTest::newRow("during the hold") << 1000;
        QTest::newRow("during the fade-out") << 3600;
    }
    void containerGoneWhileWaiting()
    {
        QFETCH(int, goneAt);
        Toast::show(c->context, u"first"_qs);
        // The second toast comes 50 ms before the container goes, so each row also has one in its
        // entrance. In the last row the first toast is 100 ms into its fade-out.
        c->clock->advance(goneAt - 50);
        Toast::show(c->context, u"second"_qs);
        c->clock->advance(50);
        QPointer<ToastView> view = c->views().constFirst();
        QVERIFY(view);

        // Capturing starts before the deletion, so that warnings printed by the teardown itself
        // count as well.
        ConsoleCapture console;
        delete c->root;
        // The view is a child of the overlay and dies with it at once, with no deferred deletion
        // to wait for.
        QVERIFY(!view);
        // The window still owns the clock, so time goes on past every wait either toast could have
        // left behind.
        c->clock->advance(5000);
        processEvents();
        QVERIFY(console.lines().isEmpty());
    }

    void withoutOverlayTheTextGoesToTheConsole()
    {
        QQuickItem outside(c->window.contentItem()); // in the window, but not under a container
        ConsoleCapture console;
        Toast::show(nullptr, u"无页面"_qs);
        Toast::show(&outside, Json{{"error", 1}});
        Toast::show(&outside, nullptr);
        QCOMPARE(console.lines(), (QStringList{u"无页面"_qs, u"{error: 1}"_qs, u"null"_qs}));
        QVERIFY(c->entries().isEmpty());
    }

    void messageTextForm_data()
    {
        // Each row holds the whole call, not just a value, because the argument types differ and
        // the conversion to be tested is chosen at compile time.
        QTest::addColumn<std::function<void(QQuickItem *)>>("show");
        QTest::addColumn<QString>("expected");
        using Show = std::function<void(QQuickItem *)>;
        QTest::newRow("text") << Show([](QQuickItem *x) { Toast::show(x, u"最多选择9张图片"_qs); }) << u"最多选择9张图片"_qs;
        QTest::newRow("utf-8 literal") << Show([](QQuickItem *x) { Toast::show(x, "没有拍摄照片"); }) << u"没有拍摄照片"_qs;
        QTest::newRow("empty text") << Show([](QQuickItem *x) { Toast::show(x, u""_qs); }) << QString();
        // A null QString is shown as the word null, like nullptr, nullopt and a JSON null in the
        // rows below.
        QTest::newRow("null text") << Show([](QQuickItem *x) { Toast::show(x, QString()); }) << u"null"_qs;
        QTest::newRow("nullptr") << Show([](QQuickItem *x) { Toast::show(x, nullptr); }) << u"null"_qs;
        QTest::newRow("nullopt") << Show([](QQuickItem *x) { Toast::show(x, std::nullopt); }) << u"null"_qs;
        QTest::newRow("json null") << Show([](QQuickItem *x) { Toast::show(x, Json()); }) << u"null"_qs;
        QTest::newRow("json integer") << Show([](QQuickItem *x) { Toast::show(x, Json(404)); }) << u"404"_qs;
        QTest::newRow("json map") << Show([](QQuickItem *x) { Toast::show(x, Json{{"code", 1}, {"msg", "x"}}); })
                                  << u"{code: 1, msg: x}"_qs;
    }
    void messageTextForm()
    {
        QFETCH(std::function<void(QQuickItem *)>, show);
        QFETCH(QString, expected);
        show(c->context);
        QCOMPARE(c->entries().size(), 1);
        QCOMPARE(textOf(c->entries().constFirst())->property("text").toString(), expected);
    }

    // Without an installed clock the overlay gets a frame-driven one: the entrance runs on
    // the window's frames and a dismissal removes the entry after a real wait.
    void displayFramesDriveTheDefaultClock()
    {
        Container real(false);
        Toast::show(real.context, u"hello"_qs);
        Toast::show(real.context, u"again"_qs);
        // Two toasts were shown, so this also proves that the second one reuses the first one's
        // clock.
        QCOMPARE(real.overlay->findChildren<FrameAnimationClock *>().size(), 1);
        ToastWidget *entry = real.entries().constFirst();
        // Both conditions are needed: the offset also passes 0 on its way up, a third into the
        // slide at about 117 ms, when the opacity is still below 0.5.
        QVERIFY(waitUntil([&] { return entry->opacityAnim1() == 1.0 && entry->offsetAnim() == 0.0; }, 3000));
        QVERIFY(near(effectiveOpacity(boxOf(entry)), 1.0));

        real.views().constFirst()->dismiss();
        // The dismissed toast leaves after its short fade-out while the other one is still in its
        // hold, so exactly one remains.
        QVERIFY(waitUntil([&] { return real.entries().size() == 1; }, 3000));
    }
};

QTEST_MAIN(TestToast)
#include "tst_toast.moc"
