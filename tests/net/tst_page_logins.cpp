#include "tests/net/RawAnswerServer.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowHost.h"
#include "bridge/PageContainer.h"
#include "common/net/NetUtil.h"
#include "common/net/pictures/DiskCacheNetworkFactory.h"
#include "message/home/MessageHomePage.h"

#include <plivet/ApiSettings.h>
#include <plivet/Session.h>

#include <QBuffer>
#include <QDirIterator>
#include <QNetworkDiskCache>
#include <QStandardPaths>
#include <QTest>

using namespace plivet;
using test::paramsFrom;
using test::RawAnswerServer;
using test::ScriptedServer;
using test::waitUntil;

namespace {

// The path each route's first request goes to.
QString firstPathOf(const QString &route)
{
    if (route == u"prestige"_qs)
        return u"/api/v1/reputations"_qs;
    if (route == u"message_home"_qs)
        return u"/api/v1/messages/newest"_qs;
    return u"/api/v1/suggestion"_qs;
}

const dev::DevHttpRequest *requestTo(const ScriptedServer &server, const QString &path)
{
    for (const dev::DevHttpRequest &request : server.requests()) {
        if (request.path() == path)
            return &request;
    }
    return nullptr;
}

// The shared settings' Cookie and addHeadMap, as one text: empty when neither holds a login.
QString sharedLogin()
{
    QString found;
    const Json &headers = *NetUtil::instance().options().headers;
    if (const auto it = headers.find("Cookie"); it != headers.end() && !it->is_null())
        found += u"shared Cookie "_qs + textForm(*it);
    if (NetUtil::addHeadMap)
        found += u" addHeadMap "_qs + textForm(*NetUtil::addHeadMap);
    return found;
}

int filesUnder(const QString &directory)
{
    int files = 0;
    for (QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    return files;
}

} // namespace

// Every page's requests carry its own base address and Cookie, whatever other pages have
// put into the process-wide settings, and a page leaves nothing of its login there.
class TestPageLogins : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::WindowHost> m_host;
    QList<PageContainer *> m_open;
    QString m_addressBefore;

    // Opens `route`; "%A" and "%B" in the map stand for the two servers' addresses. The
    // feedback form is submitted at once. Waits for the page's first request to arrive.
    PageContainer *openAndSend(const QString &route, QString params, ScriptedServer &a, ScriptedServer &b,
                               ScriptedServer &expectedAt)
    {
        params.replace(u"%A"_qs, a.address()).replace(u"%B"_qs, b.address());
        PageContainer *container = m_host->open(route, paramsFrom(params.toUtf8()));
        if (!container)
            return nullptr;
        m_open << container;
        if (route == u"comment_suggest"_qs)
            m_host->tap(container->findChild<QQuickItem *>(u"submitButton"_qs));
        if (!waitUntil([&] { return requestTo(expectedAt, firstPathOf(route)) != nullptr; }))
            return nullptr;
        return container;
    }

    bool release(PageContainer *container)
    {
        m_open.removeOne(container);
        return m_host->release(container);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        m_host = std::make_unique<test::WindowHost>();
        m_addressBefore = ApiSettings::baseAddress();
    }
    void cleanup()
    {
        for (PageContainer *container : std::exchange(m_open, {}))
            QVERIFY(m_host->release(container));
        m_host.reset();
        ApiSettings::setBaseAddress(m_addressBefore);
        signOut();
    }

    // A second page, opened after a first one (still open or released), goes to its own
    // server with its own Cookie, or none when it was given none. Server A is ApiSettings'
    // base address, server B a message page's "host".
    void eachPageCarriesItsOwnLogin_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstParams");
        QTest::addColumn<bool>("releaseFirst");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondParams");
        QTest::addColumn<QString>("secondServer");
        QTest::addColumn<QByteArray>("secondCookie"); // empty: no Cookie header

        const QString prestige = u"{\"cookie\":\"sid=P\",\"userId\":7}"_qs;
        QTest::newRow("prestige released, message without a Cookie")
            << u"prestige"_qs << prestige << true << u"message_home"_qs << u"{\"host\":\"%B\"}"_qs << u"B"_qs << QByteArray();
        QTest::newRow("prestige open, message without a Cookie")
            << u"prestige"_qs << prestige << false << u"message_home"_qs << u"{\"host\":\"%B\"}"_qs << u"B"_qs << QByteArray();
        QTest::newRow("message with a host, then prestige")
            << u"message_home"_qs << u"{\"Cookie\":\"sid=M\",\"host\":\"%B\"}"_qs << false << u"prestige"_qs << prestige
            << u"A"_qs << QByteArray("sid=P");
        QTest::newRow("prestige open, feedback without a Cookie")
            << u"prestige"_qs << prestige << false << u"comment_suggest"_qs << u"{}"_qs << u"A"_qs << QByteArray();
        QTest::newRow("feedback submitted, message without a Cookie")
            << u"comment_suggest"_qs << u"{\"Cookie\":\"sid=F\"}"_qs << false << u"message_home"_qs
            << u"{\"host\":\"%B\"}"_qs << u"B"_qs << QByteArray();
    }
    void eachPageCarriesItsOwnLogin()
    {
        QFETCH(QString, first);
        QFETCH(QString, firstParams);
        QFETCH(bool, releaseFirst);
        QFETCH(QString, second);
        QFETCH(QString, secondParams);
        QFETCH(QString, secondServer);
        QFETCH(QByteArray, secondCookie);
        ScriptedServer a;
        ScriptedServer b;
        ApiSettings::setBaseAddress(a.address());
        ScriptedServer &firstAt = first == u"message_home"_qs ? b : a;
        ScriptedServer &secondAt = secondServer == u"A"_qs ? a : b;

        PageContainer *one = openAndSend(first, firstParams, a, b, firstAt);
        QVERIFY(one);
        if (releaseFirst)
            QVERIFY(release(one));
        const qsizetype before = firstAt.requests().size();
        QVERIFY(openAndSend(second, secondParams, a, b, secondAt));

        if (&firstAt != &secondAt)
            QCOMPARE(firstAt.requests().size(), before); // nothing of the second page went there
        const dev::DevHttpRequest *sent = requestTo(secondAt, firstPathOf(second));
        QCOMPARE(sent->header("Cookie"), secondCookie);
    }

    // Once a page is closed, nothing of its login stays in the shared settings (a Cookie that
    // another page wrote since stays: that page is still open).
    void closingAPageLeavesNoLoginBehind_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("params");
        QTest::newRow("prestige") << u"prestige"_qs << u"{\"cookie\":\"sid=P\",\"userId\":7}"_qs;
        QTest::newRow("message_home") << u"message_home"_qs << u"{\"Cookie\":\"sid=M\",\"host\":\"%B\"}"_qs;
        QTest::newRow("comment_suggest") << u"comment_suggest"_qs << u"{\"Cookie\":\"sid=F\"}"_qs;
    }
    void closingAPageLeavesNoLoginBehind()
    {
        QFETCH(QString, route);
        QFETCH(QString, params);
        ScriptedServer a;
        ScriptedServer b;
        ApiSettings::setBaseAddress(a.address());
        PageContainer *page = openAndSend(route, params, a, b, route == u"message_home"_qs ? b : a);
        QVERIFY(page);
        QVERIFY(!sharedLogin().isEmpty()); // the page did write it

        QVERIFY(release(page));

        QCOMPARE(sharedLogin(), QString());
    }

    // A base address set after earlier pages configured the shared settings is where the
    // pages opened afterwards send their requests.
    void aNewBaseAddressAppliesToPagesOpenedAfterIt_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("params");
        QTest::newRow("prestige") << u"prestige"_qs << u"{\"cookie\":\"sid=P\",\"userId\":7}"_qs;
        QTest::newRow("message_home without a host") << u"message_home"_qs << u"{\"Cookie\":\"sid=M\"}"_qs;
    }
    void aNewBaseAddressAppliesToPagesOpenedAfterIt()
    {
        QFETCH(QString, route);
        QFETCH(QString, params);
        ScriptedServer old;
        ScriptedServer fresh;
        PageContainer *earlier = openAndSend(u"message_home"_qs, u"{\"Cookie\":\"sid=M\",\"host\":\"%A\"}"_qs, old,
                                             fresh, old);
        QVERIFY(earlier);
        QVERIFY(release(earlier));
        const qsizetype before = old.requests().size();

        ApiSettings::setBaseAddress(fresh.address());
        QVERIFY(openAndSend(route, params, old, fresh, fresh));

        QCOMPARE(old.requests().size(), before);
    }

    // Hostile answers to a page's request end in the page's failure toast: a redirect to
    // another origin (which gets nothing), an answer that declares a size far above the
    // limit (at once, not after the receive time-out).
    void hostileAnswersEndInTheFailureToast_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("toast");
        QTest::newRow("redirect to another port") << u"redirect"_qs
                                                  << u"HttpException: 出现异常 a redirect to another origin"_qs;
        QTest::newRow("1 GiB declared") << u"huge"_qs << u"HttpException: 出现异常 the answer is larger than the limit"_qs;
    }
    void hostileAnswersEndInTheFailureToast()
    {
        QFETCH(QString, answer);
        QFETCH(QString, toast);
        ScriptedServer api;
        ScriptedServer other;
        RawAnswerServer huge({.declaredLength = 1LL << 30, .bodyBytes = 1024});
        if (answer == u"redirect"_qs) {
            api.enqueue({.status = 302, .headers = {{"Location", other.baseUrl().toUtf8() + "api/v1/reputations"}}});
            ApiSettings::setBaseAddress(api.address());
        } else {
            ApiSettings::setBaseAddress(huge.baseUrl());
        }

        PageContainer *container = m_host->open(u"prestige"_qs, paramsFrom(R"({"cookie":"sid=P","userId":7})"));
        QVERIFY(container);
        m_open << container;
        QVERIFY(waitUntil([&] { return !test::WindowHost::toastTexts(container).isEmpty(); }, 8000));

        const QString shown = test::WindowHost::toastTexts(container).constFirst();
        QVERIFY2(shown.startsWith(toast), qPrintable(shown));
        QVERIFY(other.requests().isEmpty());
    }

    // Sign-out: the shared login and the kept pictures are gone; a page that is open keeps
    // its own address and Cookie for its next requests.
    void signOutForgetsTheLoginButNotTheOpenPages()
    {
        ScriptedServer a;
        ScriptedServer b;
        ApiSettings::setBaseAddress(a.address());
        QVERIFY(openAndSend(u"prestige"_qs, u"{\"cookie\":\"sid=P\",\"userId\":7}"_qs, a, b, a));
        PageContainer *messages = openAndSend(u"message_home"_qs, u"{\"Cookie\":\"sid=M\",\"host\":\"%B\"}"_qs, a, b, b);
        QVERIFY(messages);

        const QString cacheDirectory = DiskCacheNetworkFactory::shared().cacheDirectory();
        {
            QNetworkDiskCache cache;
            cache.setCacheDirectory(cacheDirectory);
            QNetworkCacheMetaData meta;
            meta.setUrl(QUrl(b.baseUrl() + u"avatars/1.png"_qs));
            meta.setSaveToDisk(true);
            QIODevice *data = cache.prepare(meta);
            QVERIFY(data);
            data->write("picture bytes");
            cache.insert(data);
        }
        QVERIFY(filesUnder(cacheDirectory) > 0);
        QVERIFY(!sharedLogin().isEmpty());

        ConsoleCapture console;
        signOut();

        QCOMPARE(sharedLogin(), QString());
        QCOMPARE(filesUnder(cacheDirectory), 0);
        QVERIFY(!console.lines().join(u'\n').contains(u"sid="_qs));

        auto *page = qobject_cast<MessageHomePage *>(messages->page());
        QVERIFY(page);
        const qsizetype before = b.requests().size();
        Q_EMIT page->state()->pullController()->refreshRequested();
        QVERIFY(waitUntil([&] { return b.requests().size() > before; }));
        QCOMPARE(b.requests().at(before).header("Cookie"), QByteArray("sid=M"));
    }
};

QTEST_MAIN(TestPageLogins)
#include "tst_page_logins.moc"
