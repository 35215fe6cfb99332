#include "support/TestSupport.h"
#include "support/WindowHost.h"
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"
#include "common/console/Console.h"
#include "common/net/NetUtil.h"
#include "message/home/MessageHomePage.h"
#include "message/home/MessageItem.h"
#include "message/home/MessageListModel.h"
#include "message/home/MessageNotificationItem.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

using namespace plivet;
using plivet::test::paramsFrom;
using plivet::test::waitUntil;
using Report = _MessageHomePageState::PullReport;
using Header = RefreshController::HeaderState;
using Footer = RefreshController::FooterState;

namespace {

// A kind of entry the list does not know.
class AdItem : public ListItem
{
};

// One opened message page: its state, its control, and what the state told the control, with
// the number of rows on screen at that moment.
struct MessageScreen
{
    PageContainer *container = nullptr;
    _MessageHomePageState *state = nullptr;
    QQuickItem *list = nullptr;
    QQuickItem *header = nullptr;
    QQuickItem *footer = nullptr;
    QList<std::pair<Report, qsizetype>> reports;

    bool open(test::WindowHost &host, const Params &params)
    {
        container = host.open(u"message_home"_qs, params);
        auto *page = container ? qobject_cast<MessageHomePage *>(container->page()) : nullptr;
        if (!page)
            return false;
        state = page->state();
        state->pullController()->setCompletedDuration(50);
        QObject::connect(state, &_MessageHomePageState::pullReported, state,
                         [this](Report report) { reports.append({report, state->dataList().size()}); });
        list = container->findChild<QQuickItem *>(u"message-list"_qs);
        header = container->findChild<QQuickItem *>(u"pullHeader"_qs);
        footer = container->findChild<QQuickItem *>(u"pullFooter"_qs);
        return list && header && footer;
    }

    [[nodiscard]] bool atRest() const
    {
        const RefreshController *c = state->pullController();
        return c->headerState() == Header::Idle && c->footerState() == Footer::Idle && !header->isVisible()
            && !footer->isVisible() && !list->property("moving").toBool();
    }

    // A finger drags the list by `dy` (negative: up) and lets go.
    void drag(QQuickWindow &window, int dy) const
    {
        const QPoint from(180, dy > 0 ? 160 : 560);
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 30; ++i)
            QTest::mouseMove(&window, from + QPoint(0, dy * i / 30), 16);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, from + QPoint(0, dy), 16);
    }

    [[nodiscard]] QStringList rowTexts() const
    {
        QStringList texts;
        collectTexts(list, texts);
        return texts;
    }
    static void collectTexts(const QQuickItem *item, QStringList &texts)
    {
        for (const QQuickItem *child : item->childItems()) {
            if (!child->isVisible())
                continue;
            if (child->inherits("QQuickText"))
                texts << child->property("text").toString();
            collectTexts(child, texts);
        }
    }
};

} // namespace

class TestMessageHome : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::WindowHost> m_host;
    MessageScreen m_screen;

private Q_SLOTS:
    void init() { m_host = std::make_unique<test::WindowHost>(); }
    void cleanup()
    {
        QVERIFY(m_host->release(m_screen.container));
        m_screen = {};
        m_host.reset();
    }

    // Opening refreshes once by itself; the refresh reports its end twice, the first time from
    // the message fetch, before the rows are replaced.
    void openingRunsOneRefresh()
    {
        ConsoleCapture console;
        QVERIFY(m_screen.open(*m_host, paramsFrom("{}")));
        QVERIFY(waitUntil([&] { return m_screen.reports.size() == 2 && m_screen.atRest(); }));
        QCOMPARE(m_screen.state->page(), 1);
        QVERIFY(m_screen.state->dataList().isEmpty());
        QCOMPARE(m_screen.reports, (QList<std::pair<Report, qsizetype>>{{Report::RefreshCompleted, 0},
                                                                        {Report::RefreshCompleted, 0}}));
        QTest::qWait(300);
        QCOMPARE(m_screen.reports.size(), 2);
        QCOMPARE(console.count(u"message_home: refreshed page=1 rows=0"_qs), 1);
    }

    // Pull-ups count the pages on; a pull-down starts again at 1 with a new list.
    void pullUpsThenPullDown()
    {
        QVERIFY(m_screen.open(*m_host, paramsFrom("{}")));
        QVERIFY(waitUntil([&] { return m_screen.reports.size() == 2 && m_screen.atRest(); }));
        const QList<ListItemPtr> before = m_screen.state->dataList();
        for (int load = 1; load <= 3; ++load) {
            m_screen.reports.clear();
            m_screen.drag(m_host->window, -300);
            QVERIFY(waitUntil([&] { return m_screen.reports.size() == 2 && m_screen.atRest(); }));
            QCOMPARE(m_screen.state->page(), 1 + load);
            QCOMPARE(m_screen.reports,
                     (QList<std::pair<Report, qsizetype>>{{Report::RefreshCompleted, 0}, {Report::LoadComplete, 0}}));
        }
        QCOMPARE(m_screen.state->dataList(), before);

        // The message source now has an entry: the refresh replaces the rows after its first report.
        m_screen.state->messageList().append(std::make_shared<MessageItem>());
        m_screen.reports.clear();
        m_screen.drag(m_host->window, 300);
        QVERIFY(waitUntil([&] { return m_screen.reports.size() == 2 && m_screen.atRest(); }));
        QCOMPARE(m_screen.state->page(), 1);
        QCOMPARE(m_screen.reports,
                 (QList<std::pair<Report, qsizetype>>{{Report::RefreshCompleted, 0}, {Report::RefreshCompleted, 1}}));
        QCOMPARE(m_screen.state->dataList(), m_screen.state->messageList());
        QCOMPARE(m_screen.state->rows()->rowCount(), 1);
    }

    void rowsByKind()
    {
        QVERIFY(m_screen.open(*m_host, paramsFrom("{}")));
        QVERIFY(waitUntil([&] { return m_screen.reports.size() == 2 && m_screen.atRest(); }));
        auto message = std::make_shared<MessageItem>();
        message->sender = u"Lin Wei"_qs;
        message->preview = u"明天见"_qs;
        message->time = QDateTime::currentDateTime();
        message->unreadCount = 3;
        auto notice = std::make_shared<MessageNotificationItem>();
        notice->title = u"系统通知"_qs;
        notice->content = u"版本已更新"_qs;
        m_screen.state->messageList() << message << notice << std::make_shared<AdItem>();
        m_screen.reports.clear();
        QVERIFY(m_screen.state->pullController()->requestRefresh());
        QVERIFY(waitUntil([&] { return m_screen.reports.size() == 2 && m_screen.atRest(); }));

        QVERIFY(waitUntil([&] { return m_screen.rowTexts().contains(u"类型错误"_qs); }));
        const QStringList texts = m_screen.rowTexts();
        for (const QString &shown : {u"L"_qs, u"Lin Wei"_qs, u"明天见"_qs, u"3"_qs, u"系统通知"_qs, u"版本已更新"_qs})
            QVERIFY2(texts.contains(shown), qPrintable(shown));
        QCOMPARE(texts.count(u"类型错误"_qs), 1);

        // A picture of the rows beside the test binary, to be looked at.
        const QString shots = QDir(QCoreApplication::applicationDirPath()).filePath(u"shots"_qs);
        QDir().mkpath(shots);
        QVERIFY(m_host->window.grabWindow().save(QDir(shots).filePath(u"message_rows.png"_qs)));
    }

    void timeText_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        const QDateTime now(QDate(2024, 5, 20), QTime(15, 30));
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("same day") << QDateTime(QDate(2024, 5, 20), QTime(8, 5)) << u"08:05"_qs << now;
        QTest::newRow("day before") << QDateTime(QDate(2024, 5, 19), QTime(23, 59)) << u"昨天"_qs << now;
        QTest::newRow("same year") << QDateTime(QDate(2024, 1, 3), QTime(9, 0)) << u"1月3日"_qs << now;
        QTest::newRow("other year") << QDateTime(QDate(2023, 12, 31), QTime(9, 0)) << u"2023/12/31"_qs << now;
        QTest::newRow("no time") << QDateTime() << QString() << now;
    }
    void timeText()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        QFETCH(QDateTime, now);
        QCOMPARE(MessageListModel::timeText(time, now), text);
    }

    // Results that arrive after the page left the screen are dropped; the control still hears
    // of the end. Once the page is freed, the flows end without touching it.
    void lateResultsAreDropped()
    {
        QVERIFY(m_screen.open(*m_host, paramsFrom("{}")));
        QVERIFY(waitUntil([&] { return m_screen.reports.size() == 2 && m_screen.atRest(); }));
        m_screen.state->messageList().append(std::make_shared<MessageItem>());
        m_screen.reports.clear();
        ConsoleCapture console;
        QVERIFY(m_screen.state->pullController()->requestRefresh());
        m_screen.container->disposePage();
        QVERIFY(waitUntil([&] { return m_screen.reports.size() == 2; }));
        QVERIFY(m_screen.state->dataList().isEmpty());
        QVERIFY(m_screen.state->pullController()->headerState() != Header::Refreshing);
        QVERIFY(!console.contains(u"message_home: refreshed page=1 rows=1"_qs));

        // Started, then the page is freed before the fetches come back: the flows resume, see
        // that their page is gone and end (a sanitizer build catches any touch of freed memory).
        QVERIFY(waitUntil([&] { return m_screen.state->pullController()->headerState() == Header::Idle; }));
        QVERIFY(m_screen.state->pullController()->requestRefresh());
        QPointer<PageContainer> container(m_screen.container);
        ContainerBridge::instance().releaseContainer(container->uniqueId());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(container.isNull());
        m_screen = {};
        test::processEvents(20);
        QVERIFY(!console.contains(u"message_home: refreshed page=1 rows=1"_qs));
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
