/*
 * Drives the prestige page in a real window against a scripted HTTP server and reads the result
 * back from the item tree. A typical test queues an answer, opens the page through m_host, waits
 * until bodySummary or the console shows that the answer was handled, compares, and releases the
 * container. The server, the window and the disk cache directory are shared by the tests, and so
 * is the static NetUtil::addHeadMap, which is reset after each one. Answers marked as held stay in
 * the server until releaseHeld, which lets a test look at the page in between.
 */
#include "tests/support/WindowHost.h"
#include "tests/prestige/ReputationApi.h"
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"
#include "tests/support/ConsoleCapture.h"
#include <plivet/ApiSettings.h>
#include "common/net/NetUtil.h"
#include "common/net/pictures/DiskCacheNetworkFactory.h"
#include "prestige/page/ReputationsPage.h"
#include "tests/support/TestSupport.h"
#include "tests/support/AccessibilityWalk.h"
#include "common/toast/Toast.h"

#include <QDir>
#include <QNetworkDiskCache>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QTest>

using namespace plivet;
using namespace plivet::test;

namespace {

constexpr auto kParams = R"({"cookie":"k","userId":7})";
constexpr int kImageReady = 1; // QQuickImageBase::Ready

// Gives null when the container's page is of another type.
ReputationsPage *pageOf(PageContainer *container)
{
    return qobject_cast<ReputationsPage *>(container->page());
}

// Reduces the picture's address to its last path segment, so ".../101-gray.png" becomes
// "101-gray.png" and the summary does not depend on the server's port. A cell without a picture
// item, or with an empty source, gives "-".
QString badgeFile(QQuickItem *cell)
{
    QQuickItem *image = itemNamed(cell, u"badgeImage"_qs);
    const QString source = image ? image->property("source").toUrl().toString() : QString();
    return source.isEmpty() ? u"-"_qs : source.section(u'/', -1);
}

// What the body shows, row by row, as one line of text.
QString bodySummary(PageContainer *container)
{
    // The states are tried in a fixed order, error, loading, then list, and the first item found
    // decides the answer.
    QQuickItem *root = container->pageItem();
    if (QQuickItem *error = itemNamed(root, u"errorItem"_qs))
        return u"error:"_qs + error->property("text").toString();
    if (itemNamed(root, u"loadingItem"_qs))
        return u"loading"_qs;
    QQuickItem *list = itemNamed(root, u"reputationList"_qs);
    if (!list)
        return u"nothing"_qs;
    QStringList rows;
    // The rows of a list view are children of its contentItem, not of the view itself.
    const QQuickItem *content = list->property("contentItem").value<QQuickItem *>();
    QList<QQuickItem *> delegates = content->childItems();
    // Child order need not match the order on screen, so the rows are sorted by their vertical
    // position first.
    std::sort(delegates.begin(), delegates.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
    for (QQuickItem *row : delegates) {
        // A row is recognised by the named item inside it; a child with none of these names adds
        // nothing to the summary.
        if (QQuickItem *q = itemNamed(row, u"question"_qs))
            rows << u"question:"_qs + q->property("text").toString();
        else if (QQuickItem *a = itemNamed(row, u"answer"_qs))
            rows << u"answer:"_qs + a->property("text").toString();
        else if (QQuickItem *section = itemNamed(row, u"reputationSection"_qs)) {
            QStringList cells;
            for (QQuickItem *cell : itemsNamed(section, u"badgeCell"_qs))
                cells << itemNamed(cell, u"badgeLabel"_qs)->property("text").toString() + u'@' + badgeFile(cell);
            // The three texts go in with one arg call, so a percent sign and digit inside a label
            // would not be taken for a placeholder.
            rows << u"section:%1 %2[%3]"_qs.arg(itemNamed(section, u"sectionCategory"_qs)->property("text").toString(),
                                                itemNamed(section, u"sectionProgress"_qs)->property("text").toString(),
                                                cells.join(u','));
        } else if (itemNamed(row, u"endGap"_qs))
            rows << u"gap"_qs;
    }
    return rows.join(u'|');
}

// Wraps data, which must itself be valid JSON text, in a successful envelope: "{}" becomes
// {"error":0,"message":"ok","data":{}}.
QByteArray envelopeWith(const char *data)
{
    return QByteArray(R"({"error":0,"message":"ok","data":)") + data + '}';
}

} // namespace

// The tests run against one window and one server, so each test releases the container it opened,
// and request counts are taken relative to a starting value.
class TestReputationsScreen : public QObject
{
    Q_OBJECT

    ScriptedServer m_server;
    // Made in initTestCase once the cache location and base address are set, and destroyed in
    // cleanupTestCase, hence a pointer and not a plain member.
    std::unique_ptr<WindowHost> m_host;

    // The 4-tag category of levels 0, 2, 0, 1, with badges that the server really serves.
    QByteArray fourTagAnswer() const
    {
        // Each tag carries both badge addresses, so the page has to choose by level: ids 102 and
        // 104, with levels 2 and 1, should show the light picture, 101 and 103 the gray one.
        Json tags = Json::array();
        const std::pair<const char *, int> named[] = {{"护肤", 0}, {"美妆", 2}, {"穿搭", 0}, {"健身", 1}};
        int id = 101;
        for (const auto &[name, level] : named) {
            tags.push_back({{"tag_id", id},
                            {"tag_name", name},
                            {"gray_badge", toStd(badgeUrl(m_server, id, false))},
                            {"light_badge", toStd(badgeUrl(m_server, id, true))},
                            {"level", level}});
            ++id;
        }
        const Json envelope{{"error", 0},
                            {"message", "ok"},
                            {"data",
                             {{"introduce", Json::array({{{"question", "Q"}, {"answer", "A"}}})},
                              {"reputations", Json::array({{{"category", "生活"}, {"expert_tags", tags}}})}}}};
        return QByteArray::fromStdString(envelope.dump());
    }

    // Opens the page and waits until its summary starts with the given text. A timeout only prints
    // what the body shows and still returns the container, so the caller's own comparison reports
    // the difference.
    PageContainer *openAndWaitFor(const QString &shows, const QByteArray &params = kParams)
    {
        PageContainer *container = m_host->open(u"prestige"_qs, paramsFrom(params));
        if (container && !waitUntil([&] { return bodySummary(container).startsWith(shows); }))
            qWarning("the body shows %s", qPrintable(bodySummary(container)));
        return container;
    }

private Q_SLOTS:
    void initTestCase()
    {
        serveReputationApi(m_server);
        // Test mode redirects the standard locations, so it is switched on before the cache
        // directory is looked up and deleted.
        QStandardPaths::setTestModeEnabled(true);
        // Pictures left by an earlier run could answer badge requests from disk, so each run
        // starts with an empty cache.
        QDir(DiskCacheNetworkFactory::shared().cacheDirectory()).removeRecursively();
        ApiSettings::setBaseAddress(m_server.address());
        QCOMPARE(NetUtil::instance().options().baseUrl, m_server.address() + u'/');
        m_host = std::make_unique<WindowHost>();
        m_host->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_host->window));
    }
    // Opening a page with a cookie fills this static. Left in place, it would reach the next test,
    // and the check for an unset value in missingParametersToastAndSendNothing would fail.
    void cleanup() { NetUtil::addHeadMap.reset(); }
    void cleanupTestCase() { m_host.reset(); }

    void showsLoadingThenTheCategory()
    {
        // Held back so that the loading state lasts until the test has looked at it.
        m_server.enqueue({.body = fourTagAnswer(), .held = true});
        const qsizetype before = m_server.requests().size();
        PageContainer *container = m_host->open(u"prestige"_qs, paramsFrom(kParams));
        // A held answer proves that the request has arrived, so the log entry read below exists.
        QVERIFY(waitUntil([&] { return m_server.heldCount() == 1; }));
        QCOMPARE(bodySummary(container), u"loading"_qs);
        const dev::DevHttpRequest &request = m_server.requests().value(before);
        QCOMPARE(request.target, QByteArray("/api/v1/reputations?user_id=7"));
        QCOMPARE(request.header("Cookie"), QByteArray("k"));

        m_server.releaseHeld();
        QVERIFY(waitUntil([&] { return !bodySummary(container).startsWith(u"loading"_qs); }));
        // Two of the four tags have a level above 0, hence 2/4. Only those two labels get the "Lv"
        // prefix, and only those two cells use the light picture.
        QCOMPARE(bodySummary(container), u"question:Q|answer:A|section:生活 2/4[护肤@101-gray.png,Lv2 美妆@102-light.png,"
                                         u"穿搭@103-gray.png,Lv1 健身@104-light.png]|gap"_qs);

        QQuickItem *root = container->pageItem();
        QQuickItem *question = itemNamed(root, u"question"_qs);
        QCOMPARE(question->property("font").value<QFont>().pixelSize(), 16);
        QCOMPARE(question->property("color").value<QColor>(), QColor(u"#323232"_qs));
        QCOMPARE(question->property("maximumLineCount").toInt(), 2);
        QQuickItem *answer = itemNamed(root, u"answer"_qs);
        QCOMPARE(answer->property("font").value<QFont>().pixelSize(), 13);
        QCOMPARE(answer->property("color").value<QColor>(), QColor(u"#8E8E8E"_qs));
        // The answer text has in effect no line limit, unlike the question's two lines; the test
        // asks only for a large number.
        QVERIFY(answer->property("maximumLineCount").toInt() > 1000);

        QQuickItem *header = itemNamed(root, u"sectionHeader"_qs);
        QCOMPARE(header->width(), 360.0);
        QCOMPARE(header->height(), 30.0);
        QCOMPARE(header->property("color").value<QColor>(), QColor(u"#DADADA"_qs));
        for (const auto *name : {"sectionCategory", "sectionProgress"}) {
            QCOMPARE(itemNamed(header, QString::fromLatin1(name))->property("color").value<QColor>(), QColor(Qt::white));
            QCOMPARE(itemNamed(header, QString::fromLatin1(name))->property("font").value<QFont>().pixelSize(), 14);
        }

        // Three cells to a row, sharing the width at 125:164; the fourth starts a second row.
        const QList<QQuickItem *> cells = itemsNamed(root, u"badgeCell"_qs);
        QCOMPARE(cells.size(), 4);
        // In tag order, for levels 0, 2, 0, 1: the paler grey marks a level of 0, the darker one
        // an attained level.
        const QList<QColor> colours{QColor(u"#C4C4C4"_qs), QColor(u"#8E8E8E"_qs), QColor(u"#C4C4C4"_qs),
                                    QColor(u"#8E8E8E"_qs)};
        for (int i = 0; i < 4; ++i) {
            const QPointF at = cells[i]->mapToScene(QPointF(0, 0));
            const QPointF first = cells[0]->mapToScene(QPointF(0, 0));
            // The fourth cell has i = 3: 3 % 3 = 0 puts it back in the first column, and the
            // integer division 3 / 3 = 1 moves it down one row of 120 * 164 / 125 = 157.44.
            QCOMPARE(at.x(), first.x() + (i % 3) * 120.0);
            QCOMPARE(at.y(), first.y() + (i / 3) * 120.0 * 164 / 125);
            QCOMPARE(cells[i]->width(), 120.0);
            QQuickItem *label = itemNamed(cells[i], u"badgeLabel"_qs);
            QCOMPARE(label->property("color").value<QColor>(), colours[i]);
            QCOMPARE(label->width(), 100.0);
            QQuickItem *badge = itemNamed(cells[i], u"badgeImage"_qs);
            QCOMPARE(badge->size(), QSizeF(80, 80));
            // The 80 wide badge is centred in the 120 wide cell, (120 - 80) / 2 = 20, with a gap
            // of 30 above it.
            QCOMPARE(badge->mapToItem(cells[i], QPointF(0, 0)), QPointF(20, 30));
        }
        // The real pictures arrive and the grey placeholders go.
        QVERIFY(waitUntil([&] {
            // Both conditions are needed: the picture has loaded, and the placeholder item is gone
            // rather than merely covered.
            return std::all_of(cells.begin(), cells.end(), [](QQuickItem *cell) {
                return itemNamed(cell, u"badgeImage"_qs)->property("status").toInt() == kImageReady
                       && !itemNamed(cell, u"badgePlaceholder"_qs);
            });
        }));
        QVERIFY(m_host->release(container));
    }

    void bodyFollowsTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shows");

        // A non-zero error code wins even though a data object is present.
        QTest::newRow("error 1 with a message") << QByteArray(R"({"error":1,"message":"服务维护中","data":{}})")
                                                << u"error:服务维护中"_qs;
        // A zero error code is not enough for a list: without data the message is shown as an
        // error.
        QTest::newRow("error 0 without data") << QByteArray(R"({"error":0,"message":"暂无数据"})") << u"error:暂无数据"_qs;
        // A missing error code counts as an error, not as 0.
        QTest::newRow("no error code") << QByteArray(R"({"message":"m","data":{}})") << u"error:m"_qs;
        // With no message either, the page shows the word "null".
        QTest::newRow("no message") << QByteArray(R"({"error":2})") << u"error:null"_qs;
        QTest::newRow("no categories") << envelopeWith(R"({"introduce":[{"question":"Q","answer":"A"}],"reputations":[]})")
                                       << u"question:Q|answer:A|gap"_qs;
        QTest::newRow("first introduction only")
            << envelopeWith(R"({"introduce":[{"question":"Q1","answer":"A1"},{"question":"Q2","answer":"A2"}]})")
            << u"question:Q1|answer:A1|gap"_qs;
        QTest::newRow("empty payload") << envelopeWith("{}") << u"gap"_qs;
        QTest::newRow("introduction without answer") << envelopeWith(R"({"introduce":[{"question":"Q"}]})")
                                                     << u"question:Q|gap"_qs;
        // Missing tags count as an empty list, so the section still appears, with progress 0/0 and
        // no cells.
        QTest::newRow("category without tags") << envelopeWith(R"({"introduce":[],"reputations":[{"category":"数码"}]})")
                                               << u"section:数码 0/0[]|gap"_qs;
        // The http badge keeps its address although nothing can be loaded from it, while the file
        // and qrc addresses are not passed to the picture and give "-". Levels 3 and 1 make 2 of 3
        // attained, and the tag without a name is labelled "Lv1" alone.
        QTest::newRow("tag without level, badge not on the network")
            << envelopeWith(R"({"reputations":[{"category":"c","expert_tags":[)"
                            R"({"tag_name":"无级","gray_badge":"http://127.0.0.1:1/g.png","light_badge":"http://127.0.0.1:1/l.png"},)"
                            R"({"tag_name":"本地","level":3,"light_badge":"file:///etc/hostname"},)"
                            R"({"level":1,"light_badge":"qrc:/x.png"}]}]})")
            << u"section:c 2/3[无级@g.png,Lv3 本地@-,Lv1@-]|gap"_qs;
    }
    void bodyFollowsTheAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, shows);
        m_server.enqueue({200, body});
        // Waits only for the kind of the first row: "question:Q|answer:A|gap" is cut to
        // "question", and "gap" stays as it is. The full text is compared afterwards, so a wrong
        // detail fails quickly instead of running into the timeout.
        PageContainer *container = openAndWaitFor(shows.section(u':', 0, 0).section(u'|', 0, 0));
        QCOMPARE(bodySummary(container), shows);
        QVERIFY(m_host->release(container));
    }

    void missingParametersToastAndSendNothing_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("toast");
        // The toast masks the cookie's value. The distinctive value lets the test search the
        // console for it as well.
        QTest::newRow("cookie, no user") << QByteArray(R"({"cookie":"secret-k"})")
                                         << u"传递给plivet参数错误！！ \ncookie:******  \nuserId:null"_qs;
        QTest::newRow("user, no cookie") << QByteArray(R"({"userId":7})")
                                         << u"传递给plivet参数错误！！ \ncookie:null  \nuserId:7"_qs;
        QTest::newRow("neither") << QByteArray("{}") << u"传递给plivet参数错误！！ \ncookie:null  \nuserId:null"_qs;
    }
    void missingParametersToastAndSendNothing()
    {
        QFETCH(QByteArray, params);
        QFETCH(QString, toast);
        ConsoleCapture console;
        const qsizetype before = m_server.requests().size();
        PageContainer *container = m_host->open(u"prestige"_qs, paramsFrom(params));
        // Compared without waiting: the toast must already be there when open returns.
        QCOMPARE(WindowHost::toastTexts(container), QStringList{toast});
        // A request that is never sent gives no signal to wait for, so some time passes before the
        // log is compared.
        QTest::qWait(200);
        QCOMPARE(m_server.requests().size(), before);
        // The first row shows that a cookie without a user does not set the header either.
        QCOMPARE(NetUtil::addHeadMap, std::nullopt);
        QCOMPARE(bodySummary(container), u"loading"_qs);
        QVERIFY(!console.lines().join(u'\n').contains(u"secret-k"_qs));
        QVERIFY(m_host->release(container));
    }

    void failuresToastAndKeepLoading_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast"); // the start of the toast; empty: no toast
        QTest::newRow("404") << 404 << QByteArray("{}") << u"HttpException: 出现异常 "_qs;
        QTest::newRow("200 []") << 200 << QByteArray("[]") << u"TypeError: "_qs;
        QTest::newRow("200 not JSON") << 200 << QByteArray("<html>") << u"FormatException: "_qs;
        // The body is a valid envelope that would fill the list under 200; under 201 it is dropped
        // without a toast.
        QTest::newRow("201 is ignored") << 201 << envelopeWith("{}") << QString();
        QTest::newRow("204 is ignored") << 204 << QByteArray() << QString();
    }
    void failuresToastAndKeepLoading()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        ConsoleCapture console;
        m_server.enqueue({status, body});
        PageContainer *container = m_host->open(u"prestige"_qs, paramsFrom(kParams));
        // The page stays on loading in every row, so its body cannot tell when the answer was
        // handled; one of these two console texts does.
        QVERIFY(waitUntil([&] { return console.contains(u"相应之前"_qs) || console.lines().join(u'\n').contains(u"网络错误"_qs); }));
        // Gives the events that follow the console line time to reach the page, so that a late or
        // second toast would be counted.
        processEvents(10);
        QTest::qWait(100);
        const QStringList toasts = WindowHost::toastTexts(container);
        if (toast.isEmpty()) {
            QCOMPARE(toasts, QStringList());
        } else {
            QCOMPARE(toasts.size(), 1);
            QVERIFY2(toasts[0].startsWith(toast), qPrintable(toasts[0]));
            QVERIFY(console.contains(toasts[0])); // printed as well
        }
        QCOMPARE(bodySummary(container), u"loading"_qs);
        QVERIFY(m_host->release(container));
    }

    void backControlClosesThePage()
    {
        // No answer is queued here, so the server falls back on the answers set up by
        // serveReputationApi.
        PageContainer *container = openAndWaitFor(u"question:"_qs);
        QQuickItem *back = itemNamed(container->pageItem(), u"backButton"_qs);
        QVERIFY(back);
        QCOMPARE(back->childItems().value(0)->size(), QSizeF(30, 30));
        // The click goes to the middle of the button, converted to scene coordinates, because
        // mouse events are sent to the window and not to the item.
        QTest::mouseClick(&m_host->window, Qt::LeftButton, {},
                          back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint());
        // If nothing was closed, the index is -1 and value returns an empty string, so the
        // comparison fails instead of reading out of range.
        QCOMPARE(m_host->closes.value(m_host->closes.size() - 1), container->uniqueId());
        QVERIFY(m_host->release(container));
    }

    // What a screen reader finds while loading and on the list; the page's title goes to the
    // host; toasts take the module theme's body text size.
    void screenReaderFindsEveryControl()
    {
        m_server.enqueue({.body = fourTagAnswer(), .held = true});
        // The host collects titles from every page it opens; clearing them leaves only the one set
        // by this page.
        m_host->titles.clear();
        PageContainer *container = m_host->open(u"prestige"_qs, paramsFrom(kParams));
        QVERIFY(waitUntil([&] { return m_server.heldCount() == 1; }));
        QCOMPARE(m_host->titles, QStringList{container->uniqueId() + u" 我的专家声望"_qs});
        QCOMPARE(tappablesWithoutRoleOrName(&m_host->window), QStringList());
        QStringList lines = describeTree(accessibilityTree(&m_host->window));
        // The first line of the description is skipped; from there the order matters as well as
        // the roles and names.
        QCOMPARE(lines.mid(1), (QStringList{u"Pane 我的专家声望"_qs, u"Button 返回"_qs, u"Heading 我的专家声望"_qs,
                                            u"ProgressBar 加载中"_qs}));

        m_server.releaseHeld();
        QVERIFY(waitUntil([&] { return bodySummary(container).startsWith(u"question:"_qs); }));
        QCOMPARE(tappablesWithoutRoleOrName(&m_host->window), QStringList());
        const auto tree = accessibilityTree(&m_host->window);
        QVERIFY(nodeNamed(tree, u"返回"_qs));
        QVERIFY(!nodeNamed(tree, u"加载中"_qs));

        Toast::show(container->pageItem(), u"提示"_qs);
        QCOMPARE(itemNamed(container->overlay(), u"toastText"_qs)->property("font").value<QFont>().pixelSize(), 16);
        QCOMPARE(nodeNamed(accessibilityTree(&m_host->window), u"提示"_qs)->role, QAccessible::AlertMessage);
        QVERIFY(m_host->release(container));
    }

    // The answer comes after the page went away: it must not be published, shown or printed,
    // and must not touch the model, which may already be freed.
    void lateAnswerAfterDisposeIsDropped_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("pageFreed");
        QTest::newRow("value, page disposed") << 200 << false;
        QTest::newRow("value, page freed") << 200 << true;
        QTest::newRow("error, page disposed") << 404 << false;
        QTest::newRow("error, page freed") << 404 << true;
    }
    void lateAnswerAfterDisposeIsDropped()
    {
        QFETCH(int, status);
        QFETCH(bool, pageFreed);
        ConsoleCapture console;
        m_server.enqueue({.status = status, .held = true});
        // These guarded pointers turn null when their object is destroyed, which lets the test ask
        // below whether the page is really gone.
        QPointer<PageContainer> container = m_host->open(u"prestige"_qs, paramsFrom(kParams));
        QVERIFY(waitUntil([&] { return m_server.heldCount() == 1; }));
        QPointer<ReputationsPage> page = pageOf(container);
        // Release destroys the page, while disposePage ends its life but leaves the object in
        // memory, so its model can still be inspected afterwards.
        if (pageFreed)
            QVERIFY(m_host->release(container));
        else
            container->disposePage();

        m_server.releaseHeld();
        QVERIFY(waitUntil([&] { return console.contains(u"相应之前"_qs) || console.lines().join(u'\n').contains(u"网络错误"_qs); }));
        processEvents(10);
        QTest::qWait(100);

        for (const QString &line : console.lines())
            QVERIFY2(!line.startsWith(u"HttpException: "_qs), qPrintable(line));
        // Confirms that the row tested the case it names: the page is gone in one and still
        // allocated in the other.
        QCOMPARE(page.isNull(), pageFreed);
        if (!pageFreed) {
            QCOMPARE(page->model()->prestigeLive.value(), std::nullopt);
            // Revision 0 means that the page's state never received an update, not even one with
            // an equal value.
            QCOMPARE(page->state()->prestige()->revision(), 0);
            QCOMPARE(WindowHost::toastTexts(container), QStringList());
            QVERIFY(m_host->release(container));
        }
    }

    void shortListCanStillBeDragged()
    {
        m_server.enqueue({200, envelopeWith(R"({"introduce":[{"question":"Q","answer":"A"}],"reputations":[]})")});
        PageContainer *container = openAndWaitFor(u"question:"_qs);
        QQuickItem *list = itemNamed(container->pageItem(), u"reputationList"_qs);
        // The precondition of the test: the content does not fill the view, so there is nothing to
        // scroll.
        QVERIFY(list->property("contentHeight").toReal() < list->height());
        QPoint at = list->mapToScene(QPointF(180, 100)).toPoint();
        QTest::mousePress(&m_host->window, Qt::LeftButton, {}, at);
        qreal lowest = 0;
        // Ten moves of 15 pixels pull the list 150 pixels down in small steps, as a finger would.
        // contentY turns negative when the content is dragged below its top, so the smallest value
        // seen is kept.
        for (int step = 0; step < 10; ++step) {
            at += QPoint(0, 15);
            QTest::mouseMove(&m_host->window, at, 16);
            lowest = std::min(lowest, list->property("contentY").toReal());
        }
        QTest::mouseRelease(&m_host->window, Qt::LeftButton, {}, at, 16);
        QVERIFY2(lowest < -20, qPrintable(QString::number(lowest))); // pulled past its top
        // After the release the list must spring back to its top by itself.
        QVERIFY(waitUntil([&] { return list->property("contentY").toReal() == 0; }));
        QVERIFY(m_host->release(container));
    }

    // Badges go through the engine's disk cache: once a page has shown them, a picture view
    // that bypasses the in-memory cache still gets them without asking the server.
    // A cell keeps its 125:164 proportion on screens down to 320 wide, also with a label of two
    // lines: the gap above the badge gives way, the badge keeps its size, the label stays whole
    // inside the cell.
    void badgeCellKeepsItsProportion_data()
    {
        QTest::addColumn<qreal>("screenWidth");
        QTest::addColumn<QString>("label");
        QTest::newRow("360, two lines") << 360.0 << u"Lv3 育儿达人育儿达人"_qs;
        QTest::newRow("340, two lines") << 340.0 << u"Lv3 育儿达人育儿达人"_qs;
        QTest::newRow("320, two lines") << 320.0 << u"Lv3 育儿达人育儿达人"_qs;
        QTest::newRow("320, one line") << 320.0 << u"护肤"_qs;
    }
    // Builds one BadgeCell outside the page, with hand-made model data, and sizes it as a third of
    // the screen. At 320 the cell is about 106.67 wide and 139.95 high, against 120 by 157.44 at
    // 360.
    void badgeCellKeepsItsProportion()
    {
        QFETCH(qreal, screenWidth);
        QFETCH(QString, label);
        QQmlComponent component(ContainerBridge::instance().engine());
        component.setData("import Plivet\nBadgeCell {}", QUrl(u"qrc:/tst_reputations_screen/Cell.qml"_qs));
        const QVariantMap data{{u"badge"_qs, QString()}, {u"label"_qs, label}, {u"labelColor"_qs, u"#8E8E8E"_qs}};
        std::unique_ptr<QObject> made(component.createWithInitialProperties({{u"modelData"_qs, data}}));
        auto *cell = qobject_cast<QQuickItem *>(made.get());
        QVERIFY2(cell, qPrintable(component.errorString()));
        const qreal width = screenWidth / 3;
        cell->setParentItem(m_host->window.contentItem()); // the column lays out on the window's polish
        cell->setWidth(width);
        // The model's badge address is empty, so the placeholder stands where the picture would be
        // and is measured in its place.
        QQuickItem *badge = itemNamed(cell, u"badgePlaceholder"_qs);
        QQuickItem *text = itemNamed(cell, u"badgeLabel"_qs);
        // Before the first layout the label is not yet below the badge; waiting for that keeps the
        // test from measuring unplaced items.
        QVERIFY(waitUntil([&] { return text->y() > badge->mapToItem(cell, QPointF(0, 0)).y(); }));
        cell->setHeight(std::max(width * 164 / 125, cell->implicitHeight())); // as the grid sizes it
        // Holds only if the implicit height does not exceed the proportional one, so a two-line
        // label that made the cell grow would fail here.
        QCOMPARE(cell->height(), width * 164 / 125);
        QCOMPARE(badge->size(), QSizeF(80, 80));
        QVERIFY(!text->property("truncated").toBool());
        const QRectF labelRect = text->mapRectToItem(cell, QRectF(0, 0, text->width(), text->height()));
        QVERIFY2(labelRect.bottom() <= cell->height(), qPrintable(QString::number(labelRect.bottom())));
        // The badge is 80 high, so its own point (0, 80) is its lower edge; the label must not
        // overlap it.
        QVERIFY(labelRect.top() >= badge->mapToItem(cell, QPointF(0, 80)).y());
        QVERIFY(badge->mapToItem(cell, QPointF(0, 0)).y() >= 8);
    }

    // Compares how often the server handed out one badge before and after a second view loads it;
    // an equal count means that the picture came from the disk.
    void badgesAreKeptInTheDiskCache()
    {
        PageContainer *container = openAndWaitFor(u"question:"_qs, R"({"cookie":"k","userId":11})");
        QList<QQuickItem *> images = itemsNamed(container->pageItem(), u"badgeImage"_qs);
        QVERIFY(!images.isEmpty());
        QVERIFY(waitUntil([&] {
            return std::all_of(images.begin(), images.end(),
                               [](QQuickItem *image) { return image->property("status").toInt() == kImageReady; });
        }));
        const QUrl shown = images[0]->property("source").toUrl();
        // A second cache object on the same directory, used only to look up whether the entry has
        // been stored. The wait is needed because a picture being ready does not prove that its
        // entry can already be found.
        QNetworkDiskCache disk;
        disk.setCacheDirectory(DiskCacheNetworkFactory::shared().cacheDirectory());
        QVERIFY(waitUntil([&] { return disk.metaData(shown).isValid(); }));

        // Taken after the page's pictures are ready, so their own downloads are already included
        // in the count.
        const qsizetype asked = m_server.servedPaths().count(shown.path());
        QQmlComponent component(ContainerBridge::instance().engine());
        component.setData("import QtQuick\nImage { cache: false }", QUrl(u"qrc:/tst_reputations_screen/Uncached.qml"_qs));
        std::unique_ptr<QObject> image(component.createWithInitialProperties({{u"source"_qs, shown}}));
        QVERIFY(image);
        // The count is compared only once loading has finished; earlier, it could be equal just
        // because no request had gone out yet.
        QVERIFY(waitUntil([&] { return image->property("status").toInt() == kImageReady; }));
        QCOMPARE(m_server.servedPaths().count(shown.path()), asked);
        QVERIFY(m_host->release(container));
    }
};

QTEST_MAIN(TestReputationsScreen)
#include "tst_reputations_screen.moc"
