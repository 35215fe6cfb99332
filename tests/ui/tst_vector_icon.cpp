#include "common/ui/VectorIcon.h"
#include "tests/support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace plivet;

namespace {

// Corners round to the nearest tenth: arcs are drawn as curves.
QRectF rounded(const QRectF &r)
{
    const auto tenth = [](qreal v) { return std::round(v * 10) / 10; };
    return QRectF(QPointF(tenth(r.left()), tenth(r.top())), QPointF(tenth(r.right()), tenth(r.bottom())));
}

constexpr const char *kIconQml = R"(
import QtQuick
import Plivet

VectorIcon {
    property alias fill: square.fillColor
    width: 48
    height: 48
    viewSize: 24
    IconPath { id: square; fillColor: "red"; d: "M2 2 H12 V12 H2 Z" }
    IconPath { strokeColor: "blue"; strokeWidth: 2; d: "M14 20 L22 20" }
}
)";

} // namespace

class TestVectorIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What the outlines of the module's icons are written with: absolute and relative
    // commands, numbers run together, and arcs whose flags pick one of four curves.
    void readsPathData_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QRectF>("bounds");

        QTest::newRow("absolute lines") << u"M2 3 L10 3 L10 9 Z"_qs << QRectF(2, 3, 8, 6);
        QTest::newRow("relative, with H and V") << u"m2 3 l8 0 v6 h-8 z"_qs << QRectF(2, 3, 8, 6);
        QTest::newRow("numbers run together") << u"M20 11H7.83l5.59-5.59L12 4l-8 8 8 8 1.41-1.41L7.83 13H20v-2z"_qs
                                              << QRectF(4, 4, 16, 16);
        QTest::newRow("two arcs make a circle") << u"M22 12 A10 10 0 1 1 2 12 A10 10 0 1 1 22 12 Z"_qs
                                                << QRectF(2, 2, 20, 20);
        QTest::newRow("clockwise half: over the top") << u"M2 12 A10 10 0 0 1 22 12"_qs << QRectF(2, 2, 20, 10);
        QTest::newRow("anticlockwise half: under") << u"M2 12 A10 10 0 0 0 22 12"_qs << QRectF(2, 12, 20, 10);
        QTest::newRow("three quarters from the right")
            << u"M26 10 A10 10 0 1 1 16 0"_qs << QRectF(6, 0, 20, 20);
        QTest::newRow("radius too small is scaled up") << u"M0 0 A1 1 0 0 1 10 0"_qs << QRectF(0, -5, 10, 5);
        QTest::newRow("curve") << u"M0 0 C0 10 10 10 10 0"_qs << QRectF(0, 0, 10, 7.5);
        QTest::newRow("stops where it cannot read") << u"M0 0 L10 0 L10 oops L0 0"_qs << QRectF(0, 0, 10, 0);
    }
    void readsPathData()
    {
        QFETCH(QString, data);
        QFETCH(QRectF, bounds);
        const QPainterPath path = IconPath::parse(data);
        QCOMPARE(rounded(path.boundingRect()), bounds);
    }

    // Paths are scaled from their grid to the item, filled and stroked, and a changed
    // colour shows on the next frame.
    void drawsItsPathsScaledToTheItem()
    {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/"_qs);
        QQmlComponent component(&engine);
        component.setData(kIconQml, QUrl(u"qrc:/tests/Icon.qml"_qs));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QQuickItem> icon(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY(icon);
        QQuickWindow window;
        window.setColor(Qt::white);
        window.resize(48, 48);
        icon->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QImage shot = window.grabWindow();
        QCOMPARE(shot.pixelColor(12, 12), QColor(Qt::red));   // inside the square, twice its grid size
        QCOMPARE(shot.pixelColor(30, 12), QColor(Qt::white)); // beside it
        QCOMPARE(shot.pixelColor(36, 40), QColor(Qt::blue));  // on the stroked line
        QCOMPARE(shot.pixelColor(36, 34), QColor(Qt::white)); // above the line's width

        icon->setProperty("fill", QColor(Qt::green));
        shot = window.grabWindow();
        QCOMPARE(shot.pixelColor(12, 12), QColor(Qt::green));
    }
};

QTEST_MAIN(TestVectorIcon)
#include "tst_vector_icon.moc"
