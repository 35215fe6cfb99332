/*
 * Opens the prestige page with no server behind it and checks how a refused connection shows: one
 * toast, the same text on the console, and a page that stays on its loading item.
 */
#include "tests/support/WindowHost.h"
#include "bridge/PageContainer.h"
#include "tests/support/ConsoleCapture.h"
#include <plivet/ApiSettings.h>
#include "common/net/NetUtil.h"
#include "tests/support/TestSupport.h"

#include <QTcpServer>
#include <QTest>

using namespace plivet;
using namespace plivet::test;

// This process's base address is a port on 127.0.0.1 where nothing listens, set before the
// gateway is first made: every request of the page fails to connect.
class TestReputationsOffline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QTcpServer probe;
        // Port 0 lets the system pick a free port; closing the probe then leaves a number on which
        // connections are refused.
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const quint16 closedPort = probe.serverPort();
        probe.close();
        ApiSettings::setBaseAddress(u"http://127.0.0.1:%1"_qs.arg(closedPort));
        QCOMPARE(NetUtil::instance().options().baseUrl, u"http://127.0.0.1:%1/"_qs.arg(closedPort));
    }

    void connectFailureToastsAndKeepsLoading()
    {
        WindowHost host;
        host.window.show();
        ConsoleCapture console;
        PageContainer *container = host.open(u"prestige"_qs, paramsFrom(R"({"cookie":"k","userId":7})"));
        QVERIFY(waitUntil([&] { return !WindowHost::toastTexts(container).isEmpty(); }, 15000));

        const QStringList toasts = WindowHost::toastTexts(container);
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts[0].startsWith(u"HttpException: "_qs), qPrintable(toasts[0]));
        QVERIFY(console.contains(toasts[0]));
        // The cookie parameter has become a process-wide request header, and the failed request
        // does not take it back.
        QCOMPARE(NetUtil::addHeadMap, std::optional<Json>(Json{{"Cookie", "k"}}));
        // A failure brings neither the list nor an empty page: the loading item stays.
        QVERIFY(itemNamed(container->pageItem(), u"loadingItem"_qs));
        QVERIFY(!itemNamed(container->pageItem(), u"reputationList"_qs));
        QVERIFY(host.release(container));
    }
};

QTEST_MAIN(TestReputationsOffline)
#include "tst_reputations_offline.moc"
