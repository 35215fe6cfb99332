#include "tests/host/DevServerProcess.h"
#include "tests/host/HostRun.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Quick flicks that carry the list to its end (or, upwards, to its top), then a slow pull past
// that end, and time for the flow to end.
QString flickAndPull(bool up)
{
    const QString flick = up ? u"drag 180 600 180 100 90\nwait 700\n"_qs : u"drag 180 100 180 600 90\nwait 700\n"_qs;
    const QString pull = up ? u"drag 180 520 180 160 400\nwait 1200\n"_qs : u"drag 180 160 180 520 400\nwait 1500\n"_qs;
    return flick.repeated(6) + pull;
}

} // namespace

// The message route in the reference host, against the local API server.
class TestMessageHomeHost : public QObject
{
    Q_OBJECT

    QTemporaryDir m_cache;
    DevServerProcess m_server;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8()); // the avatars' cache
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    }

    // Notifications, then messages; pages to the end, where the footer says so; back to the
    // top and a pull-down that starts again from page 1.
    void pagesToTheEndAndBack()
    {
        const QString cookie = u"sid=msg-51c2"_qs;
        const QString script = u"wait-text 系统通知 5000\nwait-text 林晓雨 3000\nwait 1500\nshot "_qs
            + shotPath(u"message_home.png"_qs) + u"\n"_qs                        //
            + flickAndPull(true).repeated(3) + u"expect-text 没有更多数据了\nshot "_qs
            + shotPath(u"message_home_end.png"_qs) + u"\n"_qs                    //
            + flickAndPull(false) + u"expect-text 系统通知\nexpect-no-text 刷新失败\n"_qs;
        const HostRun run = HostRun::run({u"--route"_qs, u"message_home"_qs, u"--params"_qs,
                                          u"{\"Cookie\":\""_qs + cookie + u"\",\"host\":\""_qs + m_server.address() + u"\"}"_qs},
                                         script, 120000);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));

        // Set up from the map before the first refresh; the cookie never printed.
        const qsizetype configured = run.indexOf(u"----33333333333----"_qs);
        QVERIFY(run.indexOf(u"----22222222222222-----"_qs) >= 0);
        QVERIFY(configured > run.indexOf(u"----22222222222222-----"_qs));
        QVERIFY(!run.lines.join(u'\n').contains(cookie));

        QStringList flows;
        for (const QString &line : run.lines) {
            if (line.startsWith(u"message_home: refreshed"_qs) || line.startsWith(u"message_home: loaded"_qs))
                flows << line;
        }
        // Flicks back up may pull down more than once at the top; each refresh starts again.
        QCOMPARE(flows.mid(0, 3), (QStringList{u"message_home: refreshed page=1 rows=23"_qs, u"message_home: loaded page=2 rows=43"_qs,
                                              u"message_home: loaded page=3 rows=50"_qs}));
        for (const QString &flow : flows.mid(3))
            QCOMPARE(flow, u"message_home: refreshed page=1 rows=23"_qs);
        QVERIFY(flows.size() > 3);
        QVERIFY(run.indexOf(flows.first()) > configured);
        QCOMPARE(QImage(shotPath(u"message_home.png"_qs)).size(), QSize(360, 640));
    }

    // Without a gesture, as a screen reader user: the list's actions through the driver page
    // to the end and refresh again, each outcome announced.
    void listActionsToTheEndAndBack()
    {
        const QString script = u"wait-text 系统通知 5000\n"
                               "wait-announced 刷新完成，共 23 条 3000\n"
                               "action 加载更多\nwait-announced 新增 20 条 5000\n"
                               "action 加载更多\nwait-announced 新增 7 条，没有更多数据了 5000\n"
                               "action 加载更多\nwait-announced 没有更多数据了 3000\n"
                               // past the first refresh's brief "刷新完成", which turns a refresh away
                               "wait 700\naction 刷新\nwait-announced 刷新完成，共 23 条 5000\n"
                               "action 预览\n"_qs;
        const HostRun run = HostRun::run({u"--route"_qs, u"message_home"_qs, u"--params"_qs,
                                          u"{\"Cookie\":\"sid=msg-a11y\",\"host\":\""_qs + m_server.address() + u"\"}"_qs},
                                         script, 60000);
        // Every step held but the last: nothing on this screen offers "预览".
        QVERIFY2(!run.succeeded(), qPrintable(run.report()));
        QVERIFY2(run.lines.filter(u"host: FAILED"_qs)
                     == QStringList{u"host: FAILED action 预览 (no element offers this action)"_qs},
                 qPrintable(run.report()));

        QStringList flows;
        for (const QString &line : run.lines) {
            if (line.startsWith(u"message_home: refreshed"_qs) || line.startsWith(u"message_home: loaded"_qs))
                flows << line;
        }
        QCOMPARE(flows, (QStringList{u"message_home: refreshed page=1 rows=23"_qs, u"message_home: loaded page=2 rows=43"_qs,
                                     u"message_home: loaded page=3 rows=50"_qs, u"message_home: refreshed page=1 rows=23"_qs}));
    }
};

QTEST_GUILESS_MAIN(TestMessageHomeHost)
#include "tst_message_home_host.moc"
