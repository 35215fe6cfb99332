// The calls a host makes through the public headers: opening by route, refusing a container id
// that is still open, releasing.
#include "tests/support/TestSupport.h"
#include "tests/support/WindowHost.h"

#include "bridge/ContainerBridge.h"
#include "bridge/Page.h"
#include "tests/support/ConsoleCapture.h"

#include <plivet/BinaryMessenger.h>
#include <plivet/Pages.h>

#include <QPointer>
#include <QQmlEngine>
#include <QThread>
#include <QTimer>
#include <QtTest>

using namespace plivet;

class TestHostCalls : public QObject
{
    Q_OBJECT

private slots:
    // First in this process on purpose: a refused call from another thread leaves nothing
    // behind, so the built-in messenger, made later on the module's thread, still answers.
    void refusedMessengerCallLeavesNothingBehind()
    {
        std::unique_ptr<QThread> thread(QThread::create([] { (void)BinaryMessenger::defaultMessenger(); }));
        thread->start();
        QVERIFY(thread->wait(5000));
        bool answered = false;
        QByteArray reply = "not yet";
        BinaryMessenger::defaultMessenger().send(u"nobody_listens"_qs, "hello", [&](const QByteArray &bytes) {
            answered = true;
            reply = bytes;
        });
        QVERIFY(test::waitUntil([&] { return answered; }, 2000));
        QVERIFY(reply.isEmpty()); // nobody on the far side
    }

    void unknownRoutesOpenNothing_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("unknown") << u"settings"_qs;
        QTest::newRow("other case") << u"Album"_qs;
        QTest::newRow("empty") << QString();
    }
    void unknownRoutesOpenNothing()
    {
        QFETCH(QString, route);
        test::WindowHost host;
        QCOMPARE(openPage(route, std::make_shared<Json>(Json::object()), u"1"_qs), nullptr);
        QCOMPARE(lastOpenPageError(), OpenPageError::UnknownRoute);
        QVERIFY(host.window.contentItem()->childItems().isEmpty());
    }

    void reusedIdLeavesTheOpenPageAlone()
    {
        test::WindowHost host;
        ConsoleCapture console;
        QPointer<QQuickItem> first = openPage(u"comment_suggest"_qs, std::make_shared<Json>(Json::object()), u"7"_qs);
        QVERIFY(first);
        QCOMPARE(lastOpenPageError(), OpenPageError::None);
        QCOMPARE(first->parentItem(), host.window.contentItem());
        auto *page = first->findChild<Page *>();
        QVERIFY(page);

        QCOMPARE(openPage(u"album"_qs, std::make_shared<Json>(Json::object()), u"7"_qs), nullptr);
        QCOMPARE(lastOpenPageError(), OpenPageError::ContainerStillOpen);
        QVERIFY(console.contains(
            u"openPage: the container id \"7\" is still open; release it before reusing the id"_qs));
        test::processEvents();
        QVERIFY(first); // still alive, still on screen, its page not disposed
        QCOMPARE(first->parentItem(), host.window.contentItem());
        QCOMPARE(host.window.contentItem()->childItems().size(), 1);

        releaseContainer(u"7"_qs);
        QVERIFY(test::waitUntil([&] { return first.isNull(); }));
        // Once released, the id may be used again.
        QPointer<QQuickItem> second = openPage(u"comment_suggest"_qs, std::make_shared<Json>(Json::object()), u"7"_qs);
        QVERIFY(second);
        QCOMPARE(lastOpenPageError(), OpenPageError::None);
        releaseContainer(u"7"_qs);
        QVERIFY(test::waitUntil([&] { return second.isNull(); }));
    }

    void releasingUnknownIdsIsHarmless()
    {
        test::WindowHost host;
        releaseContainer(u"never-opened"_qs);
        QPointer<QQuickItem> item = openPage(u"comment_suggest"_qs, std::make_shared<Json>(Json::object()), u"3"_qs);
        QVERIFY(item);
        releaseContainer(u"3"_qs);
        releaseContainer(u"3"_qs);
        QVERIFY(test::waitUntil([&] { return item.isNull(); }));
    }

    // A host whose event loop ends with a page still open: the page and the engine that made it
    // are freed while the application object exists, so no QML thread outlives the app.
    void endingTheEventLoopFreesOpenPages()
    {
        test::WindowHost host;
        QPointer<QQuickItem> item = openPage(u"comment_suggest"_qs, std::make_shared<Json>(Json::object()), u"9"_qs);
        QVERIFY(item);
        QPointer<QQmlEngine> engine = ContainerBridge::instance().engine();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(item.isNull());
        QVERIFY(engine.isNull());
        QCOMPARE(ContainerBridge::instance().container(u"9"_qs), nullptr);
        // A later open still works, on a new engine.
        QPointer<QQuickItem> again = openPage(u"comment_suggest"_qs, std::make_shared<Json>(Json::object()), u"9"_qs);
        QVERIFY(again);
        releaseContainer(u"9"_qs);
        QVERIFY(test::waitUntil([&] { return again.isNull(); }));
    }
};

QTEST_MAIN(TestHostCalls)
#include "tst_host_calls.moc"
