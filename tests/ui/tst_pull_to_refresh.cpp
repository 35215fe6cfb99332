/*
 * Drags a real PullToRefresh control with synthetic mouse events in a shown window, then checks
 * both ends of the chain: the states and signals of the RefreshController, and the geometry of the
 * list, header and footer. A test creates the controller first and hands it to Scene, which builds
 * the QML page around it; declared later, the scene is destroyed before the controller its page
 * points to. The test itself plays the page's part by reporting completion. States are compared
 * right after an input, while sizes and positions are waited for because they animate.
 */
#include "common/ui/RefreshController.h"
#include "tests/support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace plivet;
using plivet::test::waitUntil;
using Header = RefreshController::HeaderState;
using Footer = RefreshController::FooterState;

namespace {

// A page as the message screen builds it: the control filling the window around its list.
constexpr auto sceneQml = R"(
import QtQuick
import Plivet

Item {
    id: page
    required property RefreshController controller
    property int rows: 0
    property bool pullDown: true
    property bool pullUp: true
    width: 360
    height: 640

    PullToRefresh {
        objectName: "control"
        anchors.fill: parent
        controller: page.controller
        enablePullDown: page.pullDown
        enablePullUp: page.pullUp

        ListView {
            objectName: "list"
            model: page.rows
            delegate: Rectangle {
                width: ListView.view.width
                height: 50
                color: index % 2 ? "#eeeeee" : "#ffffff"
                Text { anchors.centerIn: parent; text: "row " + index }
            }
        }
    }
}
)";

// Owns the window, the engine and the page. Members are destroyed in reverse order, so the page
// goes before the engine that created it and the window that shows it. The four raw pointers
// belong to the page's object tree and are set by load(), which must succeed before any other
// method is used.
struct Scene
{
    QQuickWindow window;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> page;
    QQuickItem *control = nullptr;
    QQuickItem *list = nullptr;
    QQuickItem *header = nullptr;
    QQuickItem *footer = nullptr;

    // Returns false when the QML does not compile, an item is not found by its object name, or the
    // window is not exposed in time. `properties` sets the page's switches and row count.
    bool load(RefreshController *controller, const QVariantMap &properties = {})
    {
        engine.addImportPath(u"qrc:/"_qs); // where the module's qmldir is embedded
        QQmlComponent component(&engine);
        component.setData(sceneQml, QUrl(u"qrc:/tests/PullScene.qml"_qs));
        if (!component.isReady()) { // creating from a broken component crashes on 6.4
            qWarning() << component.errors();
            return false;
        }
        QVariantMap initial = properties;
        // The page declares `controller` as required, so it has to be among the initial
        // properties; setting it after creation would be too late.
        initial.insert(u"controller"_qs, QVariant::fromValue(controller));
        page.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(initial)));
        if (!page) {
            qWarning() << component.errors();
            return false;
        }
        window.resize(360, 640);
        // The visual parent only puts the page on screen; the unique_ptr keeps the ownership.
        page->setParentItem(window.contentItem());
        control = page->findChild<QQuickItem *>(u"control"_qs);
        list = page->findChild<QQuickItem *>(u"list"_qs);
        header = page->findChild<QQuickItem *>(u"pullHeader"_qs);
        footer = page->findChild<QQuickItem *>(u"pullFooter"_qs);
        window.show();
        // Mouse events and frames need a window that is really on screen, so success includes the
        // exposure.
        return control && list && header && footer && QTest::qWaitForWindowExposed(&window);
    }

    [[nodiscard]] qreal contentY() const { return list->property("contentY").toReal(); }
    // The contentY at which the list rests at its top. A top margin moves it up: with originY 0
    // and a margin of 64 the rest position is -64.
    [[nodiscard]] qreal topRest() const
    {
        return list->property("originY").toReal() - list->property("topMargin").toReal();
    }
    [[nodiscard]] bool listSettled() const { return !list->property("moving").toBool(); }

    // A finger drags from the window's middle by `dy` (positive: down) in small steps.
    void drag(int dy, bool release = true)
    {
        // The middle of the 360 x 640 window, so a drag of 300 px either way stays inside it: y
        // ends at 620 or at 20.
        QPoint at(180, 320);
        QTest::mousePress(&window, Qt::LeftButton, {}, at);
        const int steps = 30;
        for (int i = 1; i <= steps; ++i) {
            // Multiplying before dividing makes the last step land exactly on `dy`: 300 moves 10
            // px a step, and 40 still ends at 40 although single steps are rounded.
            QTest::mouseMove(&window, at + QPoint(0, dy * i / steps), 16);
        }
        if (release)
            QTest::mouseRelease(&window, Qt::LeftButton, {}, at + QPoint(0, dy), 16);
    }

    // Ends a drag that was started with release = false; pass the same `dy`, or the release comes
    // with a jump.
    void releaseAt(int dy) { QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(180, 320 + dy), 16); }

    [[nodiscard]] bool headerAtRest() const
    {
        // Holds only for a list at its top, since contentY is compared with topRest().
        return header->height() < 0.5 && !header->isVisible() && listSettled() && qAbs(contentY() - topRest()) < 0.5;
    }
    [[nodiscard]] bool footerAtRest() const { return !footer->isVisible() && listSettled(); }
};

} // namespace

class TestPullToRefresh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstFrameRefreshesOnceAndHeaderReturns()
    {
        RefreshController controller(true);
        controller.setCompletedDuration(50);
        QSignalSpy refreshes(&controller, &RefreshController::refreshRequested);
        Scene scene;
        QVERIFY(scene.load(&controller));

        QVERIFY(refreshes.wait(2000));
        QCOMPARE(controller.headerState(), Header::Refreshing);
        // The header slides open by itself and shows the spinner.
        QVERIFY(waitUntil([&] { return qAbs(scene.header->height() - 64) < 0.5 && scene.listSettled(); }));
        auto *spinner = scene.header->findChild<QQuickItem *>(u"pullSpinner"_qs);
        QVERIFY(spinner && spinner->isVisible());

        controller.refreshCompleted();
        QVERIFY(waitUntil([&] { return controller.headerState() == Header::Idle && scene.headerAtRest(); }));

        // Asks for one more frame; the request made for the first frame must not be repeated by
        // later ones.
        scene.window.contentItem()->update();
        QTest::qWait(100);
        QCOMPARE(refreshes.count(), 1);
    }

    // `enabled` applies to the switch of the drag's own direction. `refreshes` and `loads` are the
    // signals expected by the time the finger has lifted.
    void pullOnEmptyList_data()
    {
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<int>("loads");

        QTest::newRow("pull down") << 300 << true << 0 << 1 << 0;
        QTest::newRow("pull down, switched off") << 300 << false << 0 << 0 << 0;
        // 40 px of finger travel cannot reach the default trigger distance of 80 px.
        QTest::newRow("short pull down") << 40 << true << 0 << 0 << 0;
        QTest::newRow("pull up") << -300 << true << 0 << 0 << 1;
        QTest::newRow("pull up, switched off") << -300 << false << 0 << 0 << 0;
        QTest::newRow("pull down on a long list") << 300 << true << 40 << 1 << 0;
        // 40 rows of 50 px make 2000 px, which leaves 1360 px to scroll in a 640 px window, so 300
        // px never reach the end and nothing loads.
        QTest::newRow("drag up a long list scrolls") << -300 << true << 40 << 0 << 0;
    }

    void pullOnEmptyList()
    {
        QFETCH(int, dy);
        QFETCH(bool, enabled);
        QFETCH(int, rows);
        QFETCH(int, refreshes);
        QFETCH(int, loads);

        RefreshController controller;
        controller.setCompletedDuration(50);
        QSignalSpy refreshSpy(&controller, &RefreshController::refreshRequested);
        QSignalSpy loadSpy(&controller, &RefreshController::loadRequested);
        Scene scene;
        const auto switchName = dy > 0 ? u"pullDown"_qs : u"pullUp"_qs;
        QVERIFY(scene.load(&controller, {{switchName, enabled}, {u"rows"_qs, rows}}));

        // The button stays down so that the armed state can be seen before the release consumes
        // it.
        scene.drag(dy, false);
        // While the finger holds, the control shows what a release would do.
        if (refreshes)
            QCOMPARE(controller.headerState(), Header::Armed);
        if (loads)
            QCOMPARE(controller.footerState(), Footer::Armed);
        scene.releaseAt(dy);

        // There is no wait here: the release itself has to send the request.
        QCOMPARE(refreshSpy.count(), refreshes);
        QCOMPARE(loadSpy.count(), loads);
        if (refreshes) {
            // Held open while the page refreshes; another pull starts nothing.
            QVERIFY(waitUntil([&] { return scene.listSettled(); }));
            QVERIFY(qAbs(scene.header->height() - 64) < 1);
            scene.drag(300);
            QVERIFY(waitUntil([&] { return scene.listSettled(); }));
            QCOMPARE(refreshSpy.count(), 1);
            QVERIFY(qAbs(scene.header->height() - 64) < 1);
            controller.refreshCompleted();
        }
        if (loads) {
            QVERIFY(waitUntil([&] { return scene.listSettled(); }));
            QVERIFY(scene.footer->isVisible());
            // The footer is 48 px high in its held place, so its top must be at 592 or above in
            // the 640 px window, with 1 px of tolerance.
            QVERIFY(scene.footer->y() <= scene.window.height() - 48 + 1);
            auto *text = scene.footer->findChild<QQuickItem *>(u"pullFooterText"_qs);
            QCOMPARE(text->property("text").toString(), u"正在加载…"_qs);
            scene.drag(-300);
            QCOMPARE(loadSpy.count(), 1);
            controller.loadComplete();
        }
        QVERIFY(waitUntil([&] {
            return controller.headerState() == Header::Idle && controller.footerState() == Footer::Idle
                && scene.listSettled() && scene.header->height() < 0.5 && scene.footerAtRest();
        }));
        // The long list dragged up is left out, because it has scrolled away from its top.
        if (rows == 0 || dy > 0)
            QVERIFY(qAbs(scene.contentY() - scene.topRest()) < 0.5);
    }

    // A long list loads only when pulled past its end, and its footer then sits below the last row.
    void pullUpAtTheEndOfALongList()
    {
        RefreshController controller;
        QSignalSpy loadSpy(&controller, &RefreshController::loadRequested);
        Scene scene;
        QVERIFY(scene.load(&controller, {{u"rows"_qs, 40}}));
        QMetaObject::invokeMethod(scene.list, "positionViewAtEnd");
        QVERIFY(waitUntil([&] { return scene.listSettled(); }));
        // Taken before the drag, as the held footer later moves the resting position.
        const qreal end = scene.contentY();

        scene.drag(-300);
        QCOMPARE(loadSpy.count(), 1);
        QVERIFY(waitUntil([&] { return scene.listSettled(); }));
        QVERIFY(qAbs(scene.contentY() - (end + 48)) < 1); // the footer's room below the last row
        QVERIFY(scene.footer->isVisible());

        controller.loadNoData();
        QVERIFY(scene.footer->isVisible()); // "no more" stays under the last row
        auto *text = scene.footer->findChild<QQuickItem *>(u"pullFooterText"_qs);
        QCOMPARE(text->property("text").toString(), u"没有更多数据了"_qs);
        scene.drag(-300);
        QCOMPARE(loadSpy.count(), 1);
    }
};

// Windows and Quick items need a GUI application, so the guiless main would not do.
QTEST_MAIN(TestPullToRefresh)
#include "tst_pull_to_refresh.moc"
