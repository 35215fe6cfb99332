// The host contract where it used to be undefined: the start-page answer given twice or after
// the event loop ended, the parameter map handed back on close, releasing from inside a
// nested event loop and a host window destroyed before the item is freed; and the two
// properties the module reads from every view by name.
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TestSupport.h"

#include "app/PageRegistry.h"
#include "app/Theme.h"
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"
#include "bridge/ViewContract.h"

#include <plivet/Plivet.h>

#include <QEventLoop>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace plivet;

namespace {

const QString kIgnoredAnswer = u"queryStartPage: answered already or after the event loop ended; the answer is ignored"_qs;

// Keeps the start-page question open until the test answers it; puts containers into a
// window that the test may destroy at any time.
class ContractHost : public HostBridge
{
public:
    std::vector<std::function<void(std::optional<StartPageInfo>)>> answers;
    QStringList shown;
    QStringList titles;
    Params closedParams;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();

    void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) override
    {
        answers.push_back(std::move(answer));
    }
    void showContainer(QQuickItem *container, const QString &uniqueId, const QString &) override
    {
        shown << uniqueId;
        if (window) {
            container->setParentItem(window->contentItem());
            container->setSize(QSizeF(360, 640));
        }
    }
    void closeContainer(const QString &, const QString &, const Params &params, const std::optional<QString> &) override
    {
        closedParams = params;
    }
    void setContainerTitle(const QString &uniqueId, const QString &title) override
    {
        titles << uniqueId + u' ' + title;
    }
};

Params emptyMap()
{
    return std::make_shared<Json>(Json::object());
}

} // namespace

class TestHostContract : public QObject
{
    Q_OBJECT

    ContractHost m_host;

private Q_SLOTS:
    void initTestCase()
    {
        setHostBridge(&m_host);
        plivet::main(); // registers the routes and asks for the start page, once per process
    }
    void cleanup()
    {
        if (!m_host.window)
            m_host.window = std::make_unique<QQuickWindow>();
    }
    void cleanupTestCase()
    {
        setHostBridge(nullptr);
        test::collectFreedPages();
    }

    void startPageAnswerCountsOnce()
    {
        ConsoleCapture console;
        QCOMPARE(m_host.answers.size(), size_t(1));
        auto answer = m_host.answers.front();

        answer(StartPageInfo{u"comment_suggest"_qs, emptyMap(), u"start"_qs});
        QCOMPARE(m_host.shown, QStringList{u"start"_qs});
        QVERIFY(ContainerBridge::instance().container(u"start"_qs));

        answer(StartPageInfo{u"album"_qs, emptyMap(), u"second"_qs});
        answer(std::nullopt);
        QCOMPARE(m_host.shown, QStringList{u"start"_qs});
        QCOMPARE(console.count(kIgnoredAnswer), 2);
        QVERIFY(ContainerBridge::instance().container(u"start"_qs)); // the first page stays open

        QPointer<PageContainer> start = ContainerBridge::instance().container(u"start"_qs);
        releaseContainer(u"start"_qs);
        QVERIFY(test::waitUntil([&] { return start.isNull(); }));
    }

    // The event loop that asked has ended: the pages were freed, a late answer opens nothing.
    void startPageAnswerAfterTheEventLoopEndedIsIgnored()
    {
        ConsoleCapture console;
        m_host.shown.clear();
        ContainerBridge::instance().openStartPage(); // what plivet::main() does, once more
        auto answer = m_host.answers.back();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();

        answer(StartPageInfo{u"comment_suggest"_qs, emptyMap(), u"late"_qs});
        QVERIFY(m_host.shown.isEmpty());
        QCOMPARE(ContainerBridge::instance().container(u"late"_qs), nullptr);
        QVERIFY(console.contains(kIgnoredAnswer));
    }

    void closeHandsBackTheHostsOwnMap()
    {
        const Params params = std::make_shared<Json>(Json::parse(R"({"Cookie": "c"})"));
        QPointer<QQuickItem> item = openPage(u"comment_suggest"_qs, params, u"own-map"_qs);
        QVERIFY(item);
        ContainerBridge::closePage(ContainerBridge::instance().container(u"own-map"_qs)->pageItem());
        QCOMPARE(m_host.closedParams.get(), params.get());
        QCOMPARE(params->dump(), std::string(R"({"Cookie":"c"})")); // read, never changed
        m_host.closedParams.reset();
        releaseContainer(u"own-map"_qs);
        QVERIFY(test::waitUntil([&] { return item.isNull(); }));
    }

    // Released, the item is out of the host's scene at once and freed on a later turn of
    // whichever loop runs next; the host's window may go before that, or before the release.
    void releaseAndWindowInAnyOrder_data()
    {
        QTest::addColumn<bool>("nestedLoop");
        QTest::addColumn<bool>("windowFirst");
        QTest::newRow("release, then the window") << false << false;
        QTest::newRow("window, then release") << false << true;
        QTest::newRow("in a nested loop: release, then the window") << true << false;
        QTest::newRow("in a nested loop: window, then release") << true << true;
    }
    void releaseAndWindowInAnyOrder()
    {
        QFETCH(bool, nestedLoop);
        QFETCH(bool, windowFirst);
        QPointer<QQuickItem> item = openPage(u"comment_suggest"_qs, emptyMap(), u"w"_qs);
        QVERIFY(item);
        m_host.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host.window.get()));

        bool outOfSceneAtOnce = false;
        bool aliveUntilLaterTurn = false;
        const auto hostSteps = [&] {
            if (windowFirst) {
                m_host.window.reset();
                QVERIFY(item && !item->parentItem() && !item->window());
            }
            releaseContainer(u"w"_qs);
            outOfSceneAtOnce = item && !item->parentItem();
            aliveUntilLaterTurn = !item.isNull();
            QCOMPARE(ContainerBridge::instance().container(u"w"_qs), nullptr);
            m_host.window.reset();
        };
        if (nestedLoop) {
            // A modal dialog's loop: the host releases, closes the dialog and its window.
            QEventLoop dialog;
            QTimer::singleShot(0, &dialog, [&] {
                hostSteps();
                dialog.quit();
            });
            dialog.exec();
        } else {
            hostSteps();
        }
        QVERIFY(outOfSceneAtOnce);
        QVERIFY(aliveUntilLaterTurn);
        QVERIFY(test::waitUntil([&] { return item.isNull(); }));
    }

    // What the module reads from each route's view by name: the title it offers the host,
    // and, on views that are application roots of their own, the toasts' body text size.
    void viewsKeepTheNamedProperties_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("bodyTextSize"); // 0: the view leaves it to the module's theme
        QTest::newRow("prestige") << u"prestige"_qs << QByteArray("{}") << u"我的专家声望"_qs << 0;
        QTest::newRow("album") << u"album"_qs << QByteArray("{}") << u"全部相片"_qs << 0;
        QTest::newRow("comment_suggest") << u"comment_suggest"_qs << QByteArray("{}") << u"意见与建议"_qs
                                         << Theme::kPlainBodyTextSize;
        QTest::newRow("message_home") << u"message_home"_qs << QByteArray("{}") << u"消息"_qs << 0;
        QTest::newRow("error page") << u"prestige"_qs << QByteArray("null") << u"出错页面"_qs
                                    << Theme::kPlainBodyTextSize;
    }
    void viewsKeepTheNamedProperties()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, params);
        QFETCH(QString, title);
        QFETCH(int, bodyTextSize);
        m_host.titles.clear();
        const Params map = params == "null" ? nullptr : std::make_shared<Json>(Json::parse(params.toStdString()));
        QPointer<QQuickItem> item = openPage(route, map, u"view"_qs);
        QVERIFY(item);
        QQuickItem *view = ContainerBridge::instance().container(u"view"_qs)->pageItem();
        const QMetaObject *meta = view->metaObject();

        const int titleIndex = meta->indexOfProperty(kViewTitle);
        QVERIFY2(titleIndex >= 0, "the view root has no title");
        QVERIFY(meta->property(titleIndex).hasNotifySignal() || meta->property(titleIndex).isConstant());
        QCOMPARE(view->property(kViewTitle).toString(), title);
        QCOMPARE(m_host.titles.value(0), u"view "_qs + title); // offered once shown

        const QVariant size = view->property(kViewBodyTextSize);
        if (bodyTextSize)
            QCOMPARE(size.toInt(), bodyTextSize);
        else
            QVERIFY2(!size.isValid(), "a view drawn with the module's theme declares its own text size");

        releaseContainer(u"view"_qs);
        QVERIFY(test::waitUntil([&] { return item.isNull(); }));
    }
};

QTEST_MAIN(TestHostContract)
#include "tst_host_contract.moc"
