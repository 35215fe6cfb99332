/*
 * Loads a small Quick scene from an inline QML string, shows it in a window and runs the
 * accessibility helpers over that window. One pass must list exactly the three faulty controls;
 * the other prints the accessibility tree, so both the complaints and what a screen reader would
 * find are pinned down. The scene has to be parented to an exposed window before either pass runs.
 */
#include "tests/support/AccessibilityWalk.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace plivet::test;

// The walk itself, on a scene with one of each fault it must report and the cases it must let
// pass: every screen's test relies on it failing when a control is not announced.
class TestAccessibilityWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The faults are "bare", "nameless" and "label". The ignored, hidden and disabled areas at y
    // 160, 240 and 280 can be mistaken for faults and must not be reported.
    void reportsEveryTappableWithoutRoleOrName()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Item {
                width: 200; height: 320
                Item { objectName: "bare"; width: 40; height: 40; TapHandler {} }
                Item {
                    y: 40; width: 40; height: 40
                    Accessible.role: Accessible.Button; Accessible.name: "好"
                    TapHandler {}
                    Text { text: "好"; Accessible.ignored: true }
                }
                Item {
                    objectName: "nameless"; y: 80; width: 40; height: 40
                    Accessible.role: Accessible.Button
                    MouseArea { anchors.fill: parent }
                }
                Text {
                    objectName: "label"; y: 120; width: 40; height: 40; text: "说明"
                    Accessible.role: Accessible.StaticText; Accessible.name: text
                    MouseArea { anchors.fill: parent }
                }
                Item {
                    y: 160; width: 40; height: 40
                    Accessible.ignored: true
                    MouseArea { anchors.fill: parent }
                }
                Item {
                    y: 200; width: 40; height: 40
                    Accessible.role: Accessible.CheckBox; Accessible.name: "第 1 张"
                    Accessible.checkable: true; Accessible.checked: true
                    MouseArea { anchors.fill: parent }
                }
                MouseArea { y: 240; width: 40; height: 40; visible: false }
                MouseArea { y: 280; width: 40; height: 40; enabled: false }
            }
        )", QUrl(u"qrc:/walk-fixture.qml"_qs));
        // setParentItem sets the visual parent only, so this pointer stays the owner of the scene.
        // A QML error yields null, and the check then prints the component's own message.
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(200, 320);
        root->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList faults = tappablesWithoutRoleOrName(&window);
        // The indexes below rely on exactly three faults in scene order; on failure the whole list
        // is printed.
        QVERIFY2(faults.size() == 3, qPrintable(faults.join(u"\n"_qs)));
        QVERIFY2(faults[0].contains(u"\"bare\""_qs) && faults[0].endsWith(u"not in the accessibility tree"_qs),
                 qPrintable(faults[0]));
        QVERIFY2(faults[1].endsWith(u"Button without a name"_qs), qPrintable(faults[1]));
        QVERIFY2(faults[2].endsWith(u"announced as StaticText \"说明\""_qs), qPrintable(faults[2]));

        // The first line is dropped and the rest must match exactly. "Button " with its trailing
        // space is the nameless control, and 好 appears once because the inner Text is ignored.
        const QStringList tree = describeTree(accessibilityTree(&window));
        QCOMPARE(tree.mid(1), (QStringList{u"Button 好"_qs, u"Button "_qs, u"StaticText 说明"_qs,
                                           u"CheckBox 第 1 张 [checked]"_qs}));
        // The scene is destroyed while its window still exists; left to scope end, the window
        // would go first.
        root.reset();
    }
};

QTEST_MAIN(TestAccessibilityWalk)
#include "tst_accessibility_walk.moc"
