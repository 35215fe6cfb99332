#include "tests/message/MessageScreen.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowHost.h"
#include "devserver/DevServer.h"
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"
#include "tests/support/ConsoleCapture.h"
#include "common/net/NetUtil.h"
#include "message/model/MessageApiImpl.h"
#include "tests/support/TaskOutcome.h"
#include "tests/support/AccessibilityWalk.h"

#include "message/home/MessageItem.h"

#include <plivet/ApiSettings.h>
#include <plivet/HostEnvironment.h>

#include <QAccessible>
#include <QUrlQuery>
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace plivet;
using plivet::test::MessageScreen;
using plivet::test::paramsFrom;
using plivet::test::waitUntil;
using Report = message::MessageHomePageState::PullReport;
using Reports = QList<std::pair<Report, qsizetype>>;
using Header = RefreshController::HeaderState;
using Footer = RefreshController::FooterState;

namespace {

constexpr qsizetype kNewest = 3;  // notifications of the sample set
constexpr qsizetype kMessages = 47;

// Port 0 picks a free port; a given port puts a server back where the page's host points.
std::unique_ptr<dev::DevServer> startDevServer(dev::DevServerOptions options = {}, quint16 port = 0)
{
    options.port = port;
    options.storePath = QDir::temp().filePath(u"plivet-test-message-store.jsonl"_qs);
    auto server = std::make_unique<dev::DevServer>(options);
    return server->start() ? std::move(server) : nullptr;
}

Params paramsAt(const QString &address, const char *cookie = "sid=msg-test")
{
    return std::make_shared<Json>(Json{{"Cookie", cookie}, {"host", toStd(address)}});
}

Params paramsFor(const dev::DevServer &server)
{
    return paramsAt(server.baseAddress());
}

// The sample set's answers to the two message routes, for a scripted server whose answers a
// test holds and releases (the avatars point at that server, which answers them as it likes).
void serveSamples(test::ScriptedServer &server)
{
    server.setDefaultBody([address = server.address()](const dev::DevHttpRequest &request) {
        const dev::MessageSamples samples(0, address);
        const QUrlQuery query = request.query();
        const Json data = request.path() == u"/api/v1/messages/newest"_qs
            ? samples.newest()
            : samples.page(query.queryItemValue(u"page"_qs).toInt(), query.queryItemValue(u"size"_qs).toInt());
        const Json body{{"error", 0}, {"message", "ok"}, {"data", data}};
        return QByteArray::fromStdString(body.dump());
    });
    server.serve(u"/avatars/"_qs, [](const dev::DevHttpRequest &) { return dev::DevHttpResponse{404, {}, {}}; });
}

// The "page" of every message page request the server got, in arrival order.
QList<int> askedPages(const test::ScriptedServer &server)
{
    QList<int> pages;
    for (const dev::DevHttpRequest &request : server.requests()) {
        if (request.path() == u"/api/v1/messages"_qs)
            pages << request.query().queryItemValue(u"page"_qs).toInt();
    }
    return pages;
}

bool hasLineStarting(const ConsoleCapture &console, const QString &start)
{
    return std::any_of(console.lines().begin(), console.lines().end(),
                       [&](const QString &line) { return line.startsWith(start); });
}

// The rows of the sample set as "title|text": notifications, then messages 1..count.
QStringList sampleRows(const dev::DevServer &server, int messages)
{
    const dev::MessageSamples samples(0, server.baseAddress());
    QStringList rows;
    const Json newest = samples.newest();
    for (const Json &notice : newest.at("list"))
        rows << toQString(notice.at("title").get<std::string>()) + u'|' + toQString(notice.at("content").get<std::string>());
    for (int page = 1; rows.size() < kNewest + messages; ++page) {
        const Json answer = samples.page(page, 20);
        for (const Json &message : answer.at("list")) {
            if (rows.size() < kNewest + messages)
                rows << toQString(message.at("sender").get<std::string>()) + u'|'
                        + toQString(message.at("content").get<std::string>());
        }
    }
    return rows;
}

// A server that fails in one way, put where the page's host points (the working server has
// been stopped): nothing at all, one that never answers, or wrong answers.
struct Fault
{
    std::unique_ptr<dev::DevServer> devServer;
    std::unique_ptr<test::ScriptedServer> scripted;

    Fault(const QString &kind, quint16 port)
    {
        if (kind == u"refused")
            return; // nothing listens there any more
        if (kind == u"time-out") {
            scripted = std::make_unique<test::ScriptedServer>(port);
            scripted->setDefaultReply({.held = true}); // never released: never answered
        } else if (kind == u"signed out") {
            // What the API answers to a request without a login.
            scripted = std::make_unique<test::ScriptedServer>(port);
            scripted->setDefaultReply({.body = QByteArray(R"({"error":40101,"message":"请先登录后再查看消息"})")});
        } else {
            dev::DevServerOptions options;
            if (kind == u"status")
                options.status = 500;
            options.malformed = kind == u"malformed";
            devServer = startDevServer(options, port);
        }
    }
};

// Short time-outs in the shared settings, which the page's requests go with.
void shortTimeOuts()
{
    test::aimNetUtil(u"http://127.0.0.1:1"_qs, std::nullopt);
}

void addFaultRows()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("toast");
    QTest::newRow("refused") << u"refused"_qs << u"未知错误"_qs;
    QTest::newRow("time-out") << u"time-out"_qs << u"响应超时"_qs;
    QTest::newRow("status 500") << u"status"_qs << u"出现异常"_qs;
    QTest::newRow("malformed body") << u"malformed"_qs << u"出现异常"_qs;
    QTest::newRow("non-zero error") << u"signed out"_qs << u"请先登录后再查看消息"_qs;
}

QAccessibleInterface *accessibleOf(QQuickItem *item)
{
    return QAccessible::queryAccessibleInterface(item);
}

} // namespace

class TestMessageHome : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::WindowHost> m_host;
    std::unique_ptr<dev::DevServer> m_server;
    MessageScreen m_screen;

    // Opens the page on the sample set and waits for its first refresh.
    bool openOnSamples()
    {
        return m_screen.open(*m_host, paramsFor(*m_server)) && m_screen.waitForReports(2);
    }

    // From here on the sample set answers after `delayMs`: the server is put back at the same
    // address with that delay (the opening's refresh went at full speed).
    bool slowDown(int delayMs)
    {
        const quint16 port = m_server->port();
        m_server.reset();
        m_server = startDevServer({.delayMs = delayMs}, port);
        return m_server != nullptr;
    }

    // The list's element as a screen reader finds it: below the window's, offering "刷新".
    QAccessibleInterface *listElement() const
    {
        QQuickItem *area = m_screen.container->findChild<QQuickItem *>(u"messageListArea"_qs);
        QAccessibleInterface *iface = area ? QAccessible::queryAccessibleInterface(area) : nullptr;
        const std::vector<test::AccessibleNode> tree = test::accessibilityTree(m_screen.window);
        const bool reachable = std::any_of(tree.begin(), tree.end(), [&](const test::AccessibleNode &node) {
            return iface && node.object == iface->object();
        });
        return reachable && iface->actionInterface() ? iface : nullptr;
    }

    // What the page last announced, as its alert element reads it.
    QString announced() const
    {
        QQuickItem *alert = m_screen.container->findChild<QQuickItem *>(u"messageAnnouncement"_qs);
        QAccessibleInterface *iface = alert ? QAccessible::queryAccessibleInterface(alert) : nullptr;
        return iface && iface->role() == QAccessible::AlertMessage ? iface->text(QAccessible::Name) : u"(none)"_qs;
    }

    // The opening of the overtaken-refresh cases: the page on `front` after its first refresh,
    // then a pull-down whose message page 1 gets `firstPage` (held) while the header has gone
    // back to rest, so the user may pull again.
    bool openWithFirstRefreshHeld(test::ScriptedServer &front, test::ScriptedReply firstPage)
    {
        serveSamples(front);
        if (!m_screen.open(*m_host, paramsAt(front.address())) || !m_screen.waitForReports(2))
            return false;
        front.enqueue({});
        front.enqueue(std::move(firstPage));
        m_screen.reports.clear();
        m_screen.pullDown();
        return waitUntil([&] { return front.heldCount() == 1 && m_screen.settled(); });
    }

private Q_SLOTS:
    // As with a screen reader running: texts become accessible unless they are left out.
    void initTestCase() { QAccessible::setActive(true); }

    void init()
    {
        m_server = startDevServer();
        QVERIFY(m_server);
        m_host = std::make_unique<test::WindowHost>();
    }
    void cleanup()
    {
        QVERIFY(m_host->release(m_screen.container));
        m_screen = {};
        m_host.reset();
        m_server.reset();
    }

    // Opening refreshes once by itself: the newest notifications, then message page 1. The
    // refresh reports its end twice, first from the message fetch, before the rows change.
    void openingShowsNewestThenFirstPage()
    {
        ConsoleCapture console;
        QVERIFY(openOnSamples());
        QCOMPARE(m_screen.state->page(), 1);
        QCOMPARE(m_screen.reports, (Reports{{Report::RefreshCompleted, 0}, {Report::RefreshCompleted, kNewest + 20}}));
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 20));
        QCOMPARE(m_screen.state->rows()->row(0).kind, MessageRow::Kind::Notification);
        QCOMPARE(m_screen.state->rows()->row(int(kNewest)).kind, MessageRow::Kind::Message);
        QCOMPARE(console.count(u"message_home: refreshed page=1 rows=23"_qs), 1);
        QTest::qWait(200);
        QCOMPARE(m_screen.reports.size(), qsizetype(2));
    }

    // Pull-ups append pages 2 and 3; page 3 is the last, so the footer says so and a third
    // pull-up asks nothing. A pull-down starts again from page 1.
    void pagesToTheEndAndBack()
    {
        QVERIFY(openOnSamples());
        m_screen.reports.clear();
        m_screen.pullUp();
        QVERIFY(m_screen.waitForReports(2));
        QCOMPARE(m_screen.reports, (Reports{{Report::RefreshCompleted, kNewest + 20}, {Report::LoadComplete, kNewest + 40}}));
        QCOMPARE(m_screen.state->page(), 2);

        m_screen.reports.clear();
        m_screen.pullUp();
        QVERIFY(m_screen.waitForReports(3));
        QCOMPARE(m_screen.reports, (Reports{{Report::RefreshCompleted, kNewest + 40},
                                            {Report::LoadComplete, kNewest + kMessages},
                                            {Report::NoMoreData, kNewest + kMessages}}));
        QCOMPARE(m_screen.state->page(), 3);
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, kMessages));
        QCOMPARE(m_screen.controller()->footerState(), Footer::NoMore);

        m_screen.reports.clear();
        m_screen.pullUp();
        QTest::qWait(300);
        QVERIFY(m_screen.reports.isEmpty());
        QCOMPARE(m_screen.state->page(), 3);
        QCOMPARE(qsizetype(m_screen.state->rows()->rowCount()), kNewest + kMessages);
        QVERIFY(waitUntil([&] { return m_screen.footerText() == u"没有更多数据了"_qs; }));

        m_screen.pullDown();
        QVERIFY(m_screen.waitForReports(2));
        QCOMPARE(m_screen.state->page(), 1);
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 20));
        QCOMPARE(m_screen.controller()->footerState(), Footer::Idle);
    }

    // A load-more inserts its rows: the list stays where it was and the rows on screen are the
    // same delegate objects.
    void loadKeepsPositionAndRows()
    {
        QVERIFY(openOnSamples());
        QVERIFY(slowDown(1200));
        m_screen.pullUp();
        QVERIFY(waitUntil([&] {
            return m_screen.controller()->footerState() == Footer::Loading && !m_screen.list->property("moving").toBool();
        }));
        const qreal contentY = m_screen.list->property("contentY").toReal();
        const auto rowsOnScreen = [&] {
            QList<QQuickItem *> shown;
            for (QQuickItem *row : test::itemsNamed(m_screen.list, u"messageRow"_qs)) {
                const QRectF area = row->mapRectToItem(m_screen.list, QRectF(0, 0, row->width(), row->height()));
                if (area.bottom() > 0 && area.top() < m_screen.list->height())
                    shown << row;
            }
            return shown;
        };
        const QList<QQuickItem *> delegates = rowsOnScreen();
        QVERIFY(delegates.size() >= 5);

        QVERIFY(m_screen.waitForReports(2 + 2));
        QCOMPARE(qsizetype(m_screen.state->rows()->rowCount()), kNewest + 40);
        QVERIFY2(qAbs(m_screen.list->property("contentY").toReal() - contentY) < 0.5,
                 qPrintable(u"%1 then %2"_qs.arg(contentY).arg(m_screen.list->property("contentY").toReal())));
        for (QQuickItem *row : delegates)
            QVERIFY(rowsOnScreen().contains(row));
    }

    // A failed refresh keeps the rows and the page counter, shows "刷新失败" and a toast with
    // NetUtil's text; the next refresh on a working server goes on as usual.
    void failedRefresh_data() { addFaultRows(); }
    void failedRefresh()
    {
        QFETCH(QString, fault);
        QFETCH(QString, toast);
        QVERIFY(openOnSamples());
        m_screen.pullUp();
        QVERIFY(m_screen.waitForReports(4));
        const QStringList rows = m_screen.rowTitles();

        const quint16 port = m_server->port();
        m_server.reset();
        auto failing = std::make_unique<Fault>(fault, port);
        shortTimeOuts();
        m_screen.reports.clear();
        m_screen.headerTexts.clear();
        m_screen.pullDown();
        QVERIFY2(m_screen.waitForReports(1), qPrintable(m_screen.headerTexts.join(u' ')));
        QCOMPARE(m_screen.reports.last().first, Report::RefreshFailed);
        QVERIFY2(m_screen.headerTexts.contains(u"刷新失败"_qs), qPrintable(m_screen.headerTexts.join(u' ')));
        QCOMPARE(m_screen.rowTitles(), rows);
        QCOMPARE(m_screen.state->page(), 2);
        QCOMPARE(test::WindowHost::toastTexts(m_screen.container), QStringList{toast});

        // Back on the working server, a pull-up asks for page 3 (not 2 again).
        failing.reset();
        m_server = startDevServer({}, port);
        QVERIFY(m_server);
        m_screen.reports.clear();
        m_screen.pullUp();
        QVERIFY(m_screen.waitForReports(3));
        QCOMPARE(m_screen.state->page(), 3);
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, kMessages));
    }

    // A failed load keeps the rows and the page counter, says so in the footer until the next
    // pull-up, which asks for the same page again.
    void failedLoad_data() { addFaultRows(); }
    void failedLoad()
    {
        QFETCH(QString, fault);
        QFETCH(QString, toast);
        QVERIFY(openOnSamples());
        const QStringList rows = m_screen.rowTitles();

        const quint16 port = m_server->port();
        m_server.reset();
        auto failing = std::make_unique<Fault>(fault, port);
        shortTimeOuts();
        ConsoleCapture console;
        m_screen.reports.clear();
        m_screen.pullUp();
        QVERIFY(m_screen.waitForReports(2));
        QCOMPARE(m_screen.reports, (Reports{{Report::RefreshCompleted, kNewest + 20}, {Report::LoadFailed, kNewest + 20}}));
        QCOMPARE(m_screen.controller()->footerState(), Footer::Failed);
        QVERIFY(waitUntil([&] { return m_screen.footerText() == u"加载失败，上拉重试"_qs; }));
        QCOMPARE(m_screen.rowTitles(), rows);
        QCOMPARE(m_screen.state->page(), 1);
        QCOMPARE(test::WindowHost::toastTexts(m_screen.container), QStringList{toast});
        QVERIFY(console.contains(toast) || console.lines().join(u'\n').contains(toast));
        QVERIFY(!console.lines().join(u'\n').contains(u"sid=msg-test"_qs));

        failing.reset();
        m_server = startDevServer({}, port);
        QVERIFY(m_server);
        m_screen.reports.clear();
        m_screen.pullUp();
        QVERIFY(m_screen.waitForReports(2));
        QCOMPARE(m_screen.state->page(), 2);
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 40));
        QCOMPARE(m_screen.controller()->footerState(), Footer::Idle);
    }

    // A pull-up while a refresh still waits for its message page loads nothing: the refresh
    // is about to replace the rows with page 1, and a page 2 appended now would be lost.
    void pullUpDuringRefreshLoadsNothing()
    {
        QVERIFY(openOnSamples());
        QVERIFY(slowDown(1500));
        m_screen.reports.clear();
        m_screen.pullDown();
        // The message fetch has reported the refresh complete and the header has gone to rest.
        QVERIFY(waitUntil([&] { return m_screen.reports.size() == 1 && m_screen.settled(); }));
        m_screen.pullUp();
        QVERIFY(m_screen.waitForReports(3));
        QCOMPARE(m_screen.reports, (Reports{{Report::RefreshCompleted, kNewest + 20},
                                            {Report::LoadComplete, kNewest + 20},
                                            {Report::RefreshCompleted, kNewest + 20}}));
        QCOMPARE(m_screen.state->page(), 1);
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 20));
    }

    // A refresh whose page 1 comes back late, after a second refresh and a load of page 2 have
    // both ended, leaves the screen alone: the rows stay pages 1 and 2, and the next pull-up
    // asks for page 3 and shows it after them.
    void overtakenRefreshLeavesTheScreenAlone()
    {
        test::ScriptedServer front;
        QVERIFY(openWithFirstRefreshHeld(front, {.held = true}));
        m_screen.pullDown();
        QVERIFY(m_screen.waitForReports(1 + 2));
        m_screen.pullUp();
        QVERIFY(m_screen.waitForReports(3 + 2));
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 40));
        QCOMPARE(m_screen.state->page(), 2);

        ConsoleCapture console;
        front.releaseHeld();
        QVERIFY(waitUntil([&] { return hasLineStarting(console, u"message_home: refresh"_qs); }));
        QVERIFY(m_screen.waitForReports(5));
        QCOMPARE(m_screen.reports.size(), qsizetype(5)); // not a word to the control
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 40));
        QCOMPARE(m_screen.state->page(), 2);

        m_screen.reports.clear();
        m_screen.pullUp();
        QVERIFY(m_screen.waitForReports(3));
        QCOMPARE(askedPages(front).last(), 3);
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, kMessages));
    }

    // A refresh that starts while a load-more is out and fails before the load lands: the
    // loaded rows stay and the page counter follows them, so the next pull-up asks for the
    // page after them rather than the loaded page again.
    void counterFollowsALoadThatLandsAfterAFailedRefresh()
    {
        test::ScriptedServer front;
        serveSamples(front);
        QVERIFY(m_screen.open(*m_host, paramsAt(front.address())) && m_screen.waitForReports(2));
        front.enqueue({.held = true}); // the load's page 2
        m_screen.reports.clear();
        m_screen.pullUp();
        QVERIFY(waitUntil([&] { return front.heldCount() == 1; }));
        front.enqueue({.status = 500}); // the refresh's newest notifications
        // The control lets no pull-down through while its footer loads; the state still
        // starts the refresh that the control asks for.
        Q_EMIT m_screen.controller()->refreshRequested();
        QVERIFY(waitUntil([&] { return m_screen.reports.contains({Report::RefreshFailed, kNewest + 20}); }));
        QCOMPARE(m_screen.state->page(), 1);

        front.releaseHeld();
        QVERIFY(waitUntil([&] { return m_screen.reports.contains({Report::LoadComplete, kNewest + 40}); }));
        QCOMPARE(m_screen.state->page(), 2);
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 40));

        QVERIFY(waitUntil([&] { return m_screen.settled(); }));
        m_screen.pullUp();
        QVERIFY(waitUntil([&] { return askedPages(front).size() == 3; }));
        QCOMPARE(askedPages(front), (QList<int>{1, 2, 3}));
    }

    // The first refresh's page 1 lands while the second refresh still waits for its newest
    // notifications: the header keeps turning, so no pull-up starts, and the second refresh
    // asks for page 1 when its turn comes.
    void overtakenRefreshDoesNotFreeTheHeader()
    {
        test::ScriptedServer front;
        QVERIFY(openWithFirstRefreshHeld(front, {.held = true}));
        front.enqueue({.held = true}); // the second refresh's newest notifications
        m_screen.pullDown();
        QVERIFY(waitUntil([&] { return front.heldCount() == 2; }));

        ConsoleCapture console;
        front.releaseHeldAt(0);
        QVERIFY(waitUntil([&] { return hasLineStarting(console, u"message_home: refresh"_qs); }));
        QTest::qWait(100); // past the header's brief "completed"
        m_screen.pullUp();
        QTest::qWait(300);
        front.releaseHeld();
        QVERIFY(m_screen.waitForReports(3));
        QCOMPARE(askedPages(front), (QList<int>{1, 1, 1}));
        QCOMPARE(m_screen.reports, (Reports{{Report::RefreshCompleted, kNewest + 20},
                                            {Report::RefreshCompleted, kNewest + 20},
                                            {Report::RefreshCompleted, kNewest + 20}}));
        QCOMPARE(m_screen.state->page(), 1);
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 20));
    }

    // The first refresh fails after a second one has ended: no "刷新失败", no toast, the
    // second refresh's rows stay.
    void lateFailureOfOvertakenRefreshIsSilent()
    {
        test::ScriptedServer front;
        QVERIFY(openWithFirstRefreshHeld(front, {.status = 500, .held = true}));
        m_screen.pullDown();
        QVERIFY(m_screen.waitForReports(1 + 2));

        ConsoleCapture console;
        m_screen.headerTexts.clear();
        front.releaseHeld();
        QVERIFY(waitUntil([&] { return hasLineStarting(console, u"message_home: refresh"_qs); }));
        QTest::qWait(100);
        QVERIFY2(!m_screen.headerTexts.contains(u"刷新失败"_qs), qPrintable(m_screen.headerTexts.join(u' ')));
        QCOMPARE(m_screen.reports.size(), qsizetype(3));
        QCOMPARE(test::WindowHost::toastTexts(m_screen.container), QStringList());
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 20));
        QCOMPARE(m_screen.state->page(), 1);
    }

    // A screen reader's way to pull: the list element offers "刷新" and "加载更多" through the
    // accessibility action interface; they ask for the same pages as the pulls, move the header
    // and footer the same way, and each outcome is announced. After the last page, "加载更多"
    // asks nothing and says so.
    void listActionsRunThePullCycles()
    {
        test::ScriptedServer front;
        serveSamples(front);
        QVERIFY(m_screen.open(*m_host, paramsAt(front.address())) && m_screen.waitForReports(2));
        QAccessibleInterface *list = listElement();
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->text(QAccessible::Name), u"消息列表"_qs);
        QVERIFY(list->childCount() >= 6);
        QCOMPARE(list->child(0)->role(), QAccessible::ListItem);
        QCOMPARE(list->child(0)->parent()->object(), list->object());
        QCOMPARE(list->actionInterface()->actionNames(), (QStringList{u"刷新"_qs, u"加载更多"_qs}));
        const QStringList unannounced = test::tappablesWithoutRoleOrName(m_screen.window);
        QVERIFY2(unannounced.isEmpty(), qPrintable(unannounced.join(u'\n')));
        QCOMPARE(announced(), u"刷新完成，共 23 条"_qs);

        m_screen.reports.clear();
        list->actionInterface()->doAction(u"加载更多"_qs);
        QCOMPARE(m_screen.controller()->footerState(), Footer::Loading);
        QVERIFY(m_screen.waitForReports(2));
        QCOMPARE(m_screen.reports, (Reports{{Report::RefreshCompleted, kNewest + 20}, {Report::LoadComplete, kNewest + 40}}));
        QCOMPARE(announced(), u"新增 20 条"_qs);

        m_screen.reports.clear();
        list->actionInterface()->doAction(u"加载更多"_qs);
        QVERIFY(m_screen.waitForReports(3));
        QCOMPARE(m_screen.reports.last().first, Report::NoMoreData);
        QCOMPARE(m_screen.controller()->footerState(), Footer::NoMore);
        QCOMPARE(announced(), u"新增 7 条，没有更多数据了"_qs);

        QSignalSpy spoken(m_screen.state, &message::MessageHomePageState::announcementChanged);
        m_screen.reports.clear();
        list->actionInterface()->doAction(u"加载更多"_qs);
        QTest::qWait(100);
        QVERIFY(m_screen.reports.isEmpty());
        QCOMPARE(announced(), u"没有更多数据了"_qs);
        QCOMPARE(spoken.size(), 2); // cleared, then said again

        m_screen.headerTexts.clear();
        list->actionInterface()->doAction(u"刷新"_qs);
        QVERIFY(m_screen.waitForReports(2));
        QCOMPARE(m_screen.headerTexts.mid(0, 2), (QStringList{u"正在刷新…"_qs, u"刷新完成"_qs}));
        QCOMPARE(m_screen.controller()->footerState(), Footer::Idle);
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 20));
        QCOMPARE(announced(), u"刷新完成，共 23 条"_qs);
        QCOMPARE(askedPages(front), (QList<int>{1, 2, 3, 1}));
    }

    // The actions are named in the language shown, also after a switch on the open page, and
    // the new names start what they say.
    void listActionsFollowTheLanguage()
    {
        QVERIFY(m_screen.open(*m_host, paramsFor(*m_server)) && m_screen.waitForReports(2));
        QAccessibleInterface *list = listElement();
        QVERIFY(list);
        QCOMPARE(list->actionInterface()->actionNames(), (QStringList{u"刷新"_qs, u"加载更多"_qs}));

        setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        const QStringList english = list->actionInterface()->actionNames();
        setLocale(QLocale(QLocale::Chinese, QLocale::China));
        QCOMPARE(english, (QStringList{u"Refresh"_qs, u"Load more"_qs}));

        setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        m_screen.reports.clear();
        list->actionInterface()->doAction(u"Load more"_qs);
        const Footer footer = m_screen.controller()->footerState();
        QVERIFY(m_screen.waitForReports(2));
        setLocale(QLocale(QLocale::Chinese, QLocale::China));
        QCOMPARE(footer, Footer::Loading);
        QCOMPARE(m_screen.reports.last().first, Report::LoadComplete);
    }

    // A failed refresh or load started by its action shows what the failed pull shows (the
    // header's or footer's failure, the toast) and is announced.
    void listActionFailuresAreAnnounced_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("said");
        QTest::newRow("refresh") << u"刷新"_qs << u"刷新失败"_qs;
        QTest::newRow("load") << u"加载更多"_qs << u"加载失败"_qs;
    }
    void listActionFailuresAreAnnounced()
    {
        QFETCH(QString, action);
        QFETCH(QString, said);
        test::ScriptedServer front;
        serveSamples(front);
        QVERIFY(m_screen.open(*m_host, paramsAt(front.address())) && m_screen.waitForReports(2));
        const QStringList rows = m_screen.rowTitles();
        front.enqueue({.status = 500});
        m_screen.reports.clear();
        m_screen.headerTexts.clear();
        listElement()->actionInterface()->doAction(action);
        QVERIFY(waitUntil([&] { return announced() == said; }));
        if (action == u"刷新"_qs) {
            QVERIFY2(m_screen.headerTexts.contains(u"刷新失败"_qs), qPrintable(m_screen.headerTexts.join(u' ')));
        } else {
            QCOMPARE(m_screen.controller()->footerState(), Footer::Failed);
        }
        QCOMPARE(m_screen.reports.last().first, action == u"刷新"_qs ? Report::RefreshFailed : Report::LoadFailed);
        QCOMPARE(test::WindowHost::toastTexts(m_screen.container), QStringList{u"出现异常"_qs});
        QCOMPARE(m_screen.rowTitles(), rows);
        QCOMPARE(m_screen.state->page(), 1);
    }

    // The message page's requests go to its own host with its own Cookie, whatever another
    // page writes into the shared settings afterwards: the feedback form that submits to
    // another server, or a second message page opened on another host.
    void requestsKeepThePagesAddressAndCookie_data()
    {
        QTest::addColumn<QString>("other");
        QTest::newRow("feedback submitted elsewhere") << u"comment_suggest"_qs;
        QTest::newRow("second message page elsewhere") << u"message_home"_qs;
    }
    void requestsKeepThePagesAddressAndCookie()
    {
        QFETCH(QString, other);
        test::ScriptedServer serverA;
        serveSamples(serverA);
        test::ScriptedServer serverB;
        if (other == u"comment_suggest"_qs)
            serverB.setDefaultReply({.body = QByteArray(R"({"error":1,"message":"稍后再试"})")});
        else
            serveSamples(serverB);
        QVERIFY(m_screen.open(*m_host, paramsAt(serverA.address(), "sid=page-a")) && m_screen.waitForReports(2));

        PageContainer *second = nullptr;
        MessageScreen otherScreen;
        if (other == u"comment_suggest"_qs) {
            const QString addressBefore = ApiSettings::baseAddress();
            ApiSettings::setBaseAddress(serverB.address());
            second = m_host->open(other, paramsAt(u"unused"_qs, "sid=form-b"));
            QVERIFY(second);
            QQuickItem *submit = second->findChild<QQuickItem *>(u"submitButton"_qs);
            QVERIFY(submit);
            m_host->tap(submit);
            QVERIFY(waitUntil([&] { return serverB.requests().size() == 1; }));
            ApiSettings::setBaseAddress(addressBefore);
        } else {
            QVERIFY(otherScreen.open(*m_host, paramsAt(serverB.address(), "sid=page-b")) && otherScreen.waitForReports(2));
            second = otherScreen.container;
        }
        QCOMPARE(*NetUtil::instance().options().baseUrl, serverB.baseUrl()); // the shared settings follow the last page
        const qsizetype requestsB = serverB.requests().size();

        m_screen.reports.clear();
        m_screen.pullDown();
        waitUntil([&] { return serverA.requests().size() == 4 || serverB.requests().size() > requestsB; });
        QCOMPARE(serverB.requests().size(), requestsB);
        QVERIFY(m_screen.waitForReports(2));
        const QList<dev::DevHttpRequest> &requestsA = serverA.requests();
        QCOMPARE(requestsA.size(), qsizetype(4));
        for (qsizetype i = 2; i < 4; ++i)
            QCOMPARE(requestsA[i].header("Cookie"), QByteArray("sid=page-a"));
        QCOMPARE(m_screen.rowTitles(), sampleRows(*m_server, 20));
        QVERIFY(m_host->release(second));
    }

    // Results that arrive after the page left the screen are dropped; the control still hears
    // of the end. Once the page is freed, the flows end without touching it.
    void lateResultsAreDropped()
    {
        m_server = startDevServer({.delayMs = 200});
        ConsoleCapture console;
        QVERIFY(m_screen.open(*m_host, paramsFor(*m_server)));
        QVERIFY(waitUntil([&] { return m_screen.controller()->headerState() == Header::Refreshing; }));
        m_screen.container->disposePage();
        QVERIFY(waitUntil([&] { return m_screen.reports.size() == 2; }));
        QVERIFY(m_screen.state->dataList().isEmpty());
        QCOMPARE(m_screen.state->rows()->rowCount(), 0);
        QVERIFY(!console.lines().join(u'\n').contains(u"message_home: refreshed"_qs));

        // Started, then the page is freed before the fetches come back: the flows resume, see
        // that their page is gone and end (a sanitizer build catches any touch of freed memory).
        QVERIFY(waitUntil([&] { return m_screen.controller()->headerState() == Header::Idle; }));
        QVERIFY(m_screen.controller()->requestRefresh());
        QPointer<PageContainer> container(m_screen.container);
        ContainerBridge::instance().releaseContainer(container->uniqueId());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(container.isNull());
        m_screen = {};
        QTest::qWait(700);
        QVERIFY(!console.lines().join(u'\n').contains(u"message_home: refreshed"_qs));
    }

    // The rows as a user sees and hears them: texts drawn, names and roles for screen readers,
    // avatars from the network or the initial when the picture fails.
    void rowsOnScreen()
    {
        QVERIFY(openOnSamples());
        QQuickItem *first = nullptr;
        QVERIFY(waitUntil([&] {
            QMetaObject::invokeMethod(m_screen.list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, first), Q_ARG(int, 0));
            return first != nullptr;
        }));
        const QList<QQuickItem *> rows = test::itemsNamed(m_screen.list, u"messageRow"_qs);
        QVERIFY(rows.size() >= 6);
        const MessageListModel *model = m_screen.state->rows();
        for (int i = 0; i < 6; ++i) {
            QAccessibleInterface *row = accessibleOf(rows[i]);
            QVERIFY(row);
            QCOMPARE(row->role(), QAccessible::ListItem);
            QCOMPARE(row->text(QAccessible::Name), model->row(i).accessibleName);
        }
        QVERIFY(model->row(0).accessibleName.startsWith(u"通知，系统通知，"_qs));

        // Message rows: sender, content, time and the badge drawn; none of the row's parts is
        // read out on its own, the row's name says it all.
        QQuickItem *message = rows[int(kNewest)];
        QCOMPARE(test::itemNamed(message, u"senderText"_qs)->property("text").toString(), model->row(int(kNewest)).title);
        QVERIFY(!test::itemNamed(message, u"timeText"_qs)->property("text").toString().isEmpty());
        for (int i = 0; i < 6; ++i)
            QCOMPARE(accessibleOf(rows[i])->childCount(), 0);
        const auto badgeOf = [&](int row) {
            QQuickItem *text = test::itemNamed(rows[row], u"unreadText"_qs);
            return text ? text->property("text").toString() : QString();
        };
        QCOMPARE(badgeOf(int(kNewest)), u"1"_qs);
        QCOMPARE(badgeOf(int(kNewest) + 1), QString());
        QCOMPARE(badgeOf(int(kNewest) + 4), u"99+"_qs);

        // The sample set's first message has no picture, its second one has: the initial on a
        // disc, then the picture once it has loaded.
        QVERIFY(test::itemNamed(rows[int(kNewest)], u"avatarDisc"_qs));
        QVERIFY(waitUntil([&] {
            QQuickItem *picture = test::itemNamed(rows[int(kNewest) + 1], u"avatarImage"_qs);
            return picture && picture->property("status").toInt() == 1;
        }));
        QVERIFY(!test::itemNamed(rows[int(kNewest) + 1], u"avatarDisc"_qs));

        // The footer and header read their state.
        QAccessibleInterface *footer = accessibleOf(m_screen.footer);
        QVERIFY(footer);
        QCOMPARE(footer->role(), QAccessible::StaticText);
        QCOMPARE(footer->text(QAccessible::Name), u"上拉加载更多"_qs);

        const QString shots = QDir(QCoreApplication::applicationDirPath()).filePath(u"shots"_qs);
        QDir().mkpath(shots);
        QVERIFY(m_host->window.grabWindow().save(QDir(shots).filePath(u"message_rows.png"_qs)));
    }

    // The local API server's pages of the sample set, and its answers to bad requests, as the
    // page's source reads them.
    void serverPages_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("entries"); // -1: refused
        QTest::addColumn<bool>("hasMore");
        QTest::addColumn<QString>("toast");
        QTest::newRow("first") << 1 << 20 << true << 20 << true << QString();
        QTest::newRow("last, short") << 3 << 20 << true << 7 << false << QString();
        QTest::newRow("past the end") << 4 << 20 << true << 0 << false << QString();
        QTest::newRow("all in one") << 1 << 47 << true << 47 << false << QString();
        QTest::newRow("page 0") << 0 << 20 << true << -1 << false << u"参数错误：page 须为正整数，size 须在 1 到 100 之间"_qs;
        QTest::newRow("size 101") << 1 << 101 << true << -1 << false << u"参数错误：page 须为正整数，size 须在 1 到 100 之间"_qs;
        QTest::newRow("signed out") << 1 << 20 << false << -1 << false << u"请先登录后再查看消息"_qs;
    }
    void serverPages()
    {
        QFETCH(int, page);
        QFETCH(int, size);
        QFETCH(bool, signedIn);
        QFETCH(int, entries);
        QFETCH(bool, hasMore);
        QFETCH(QString, toast);
        test::aimNetUtil(m_server->baseAddress(), signedIn ? std::optional(u"sid=msg-test"_qs) : std::nullopt);
        const auto outcome = test::finish(MessageApiImpl::fetchMessages(page, size), 5000);
        QVERIFY(outcome.done);
        if (entries < 0) {
            QVERIFY(outcome.error);
            QCOMPARE(MessageApiImpl::toastText(outcome.error), toast);
            return;
        }
        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->list.size(), qsizetype(entries));
        QCOMPARE(outcome.value->hasMore, hasMore);
        for (const ListItemPtr &item : outcome.value->list)
            QVERIFY(dynamic_cast<const MessageItem *>(item.get()));

        const auto newest = test::finish(MessageApiImpl::fetchNewest(), 5000);
        QVERIFY(newest.value);
        QCOMPARE(newest.value->size(), kNewest);
    }

    // The set-up before the first build: with a "host", the shared NetUtil gets its address and
    // the map's Cookie; otherwise it keeps what it had.
    void setUpConfiguresNetUtil_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("baseUrl");      // empty: the settings before stay
        QTest::addColumn<QByteArray>("cookie");    // "null": a Cookie entry without a value
        QTest::addColumn<QStringList>("lines");

        const QStringList configured{u"----22222222222222-----"_qs, u"----33333333333----"_qs};
        const QStringList skipped{u"message_home: no \"host\" text in the parameter map, HTTP settings left as they are"_qs};
        QTest::newRow("cookie and host") << QByteArray("{\"Cookie\":\"sid=42\",\"host\":\"http://127.0.0.1:9321\"}")
                                         << u"http://127.0.0.1:9321/"_qs << QByteArray("\"sid=42\"") << configured;
        QTest::newRow("host only") << QByteArray("{\"host\":\"http://127.0.0.1:9322\"}")
                                   << u"http://127.0.0.1:9322/"_qs << QByteArray("null") << configured;
        QTest::newRow("empty map") << QByteArray("{}") << QString() << QByteArray() << QStringList();
        QTest::newRow("no map") << QByteArray("none") << QString() << QByteArray()
                                << QStringList{u"message_home: no parameter map, HTTP settings left as they are"_qs};
        QTest::newRow("no host") << QByteArray(R"({"Cookie":"sid=42"})") << QString() << QByteArray() << skipped;
        QTest::newRow("host not a text") << QByteArray(R"({"Cookie":"sid=42","host":8080})") << QString()
                                         << QByteArray() << skipped;
    }
    void setUpConfiguresNetUtil()
    {
        QFETCH(QByteArray, params);
        QFETCH(QString, baseUrl);
        QFETCH(QByteArray, cookie);
        QFETCH(QStringList, lines);

        HttpConfig before{NetUtil::getDefOptions(), Json{{"Cookie", "before"}}};
        before.options.baseUrl = u"http://127.0.0.1:1/"_qs;
        NetUtil::instance().setConfig(before);

        ConsoleCapture console;
        MessageHomePage page(paramsFrom(params));
        QStringList shown;
        for (const QString &line : console.lines()) {
            if (line.startsWith(u"message_home"_qs) || line.startsWith(u"----"_qs))
                shown << line;
        }
        QCOMPARE(shown, lines);
        const HttpOptions &options = NetUtil::instance().options();
        const Json &headers = *options.headers;
        if (baseUrl.isEmpty()) {
            QCOMPARE(*options.baseUrl, u"http://127.0.0.1:1/"_qs);
            QCOMPARE(headers.at("Cookie").dump(), std::string(R"("before")"));
            return;
        }
        QVERIFY(console.lines().first().startsWith(u"BASEURL!! "_qs)); // the default options came first
        QCOMPARE(*options.baseUrl, baseUrl);
        QCOMPARE(QByteArray::fromStdString(headers.at("Cookie").dump()), cookie);
        QCOMPARE(headers.at("Accept").dump(), std::string(R"("application/json")"));
        for (const QString &line : console.lines())
            QVERIFY(!line.contains(u"sid=42"_qs));
    }
};

QTEST_MAIN(TestMessageHome)
#include "tst_message_home.moc"
