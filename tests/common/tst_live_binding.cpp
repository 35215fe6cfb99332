#include "common/live/LiveBinding.h"
#include "tests/support/TestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

using namespace plivet;

// The QML side of a LiveData: the first frame draws the current value (or the look for a
// missing one), and each later notifyView redraws on a later turn of the event loop.
class TestLiveBinding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsCurrentValueThenEachPublishedOne()
    {
        QQmlEngine engine;
        LiveData<QString> title;
        auto *binding = LiveBinding::bind<QString>(title, [](const QString &v) { return QVariant(v); }, &engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Text {
                required property var live
                property int redraws: 0
                text: live.hasValue ? live.value : "loading"
                onTextChanged: redraws++
            })",
                          QUrl());
        std::unique_ptr<QObject> text(
            component.createWithInitialProperties({{u"live"_qs, QVariant::fromValue<QObject *>(binding)}}));
        QVERIFY2(text, qPrintable(component.errorString()));
        QCOMPARE(text->property("text").toString(), u"loading"_qs);

        title.notifyView(u"全部相片"_qs);
        QCOMPARE(text->property("text").toString(), u"loading"_qs); // not inside notifyView
        QVERIFY(test::waitUntil([&] { return text->property("text").toString() == u"全部相片"_qs; }));

        title.notifyView(std::nullopt);
        QVERIFY(test::waitUntil([&] { return text->property("text").toString() == u"loading"_qs; }));
        QCOMPARE(binding->revision(), 2);
    }

    void startsFromAValuePublishedBeforeBinding()
    {
        LiveData<int> count;
        count.notifyView(3);
        QObject owner;
        auto *binding = LiveBinding::bind<int>(count, [](int v) { return QVariant(v); }, &owner);
        QCOMPARE(binding->value().toInt(), 3);
        QVERIFY(binding->hasValue());
        // The buffered 3 still arrives as a stream value: a redraw with the same value.
        QVERIFY(test::waitUntil([&] { return binding->revision() == 1; }));
    }
};

QTEST_MAIN(TestLiveBinding)
#include "tst_live_binding.moc"
