#include "HostRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTest>

namespace {

QString shotPath(const QString &name)
{
    const QString dir = QDir(QCoreApplication::applicationDirPath()).filePath(u"shots"_qs);
    QDir().mkpath(dir);
    return QDir(dir).filePath(name);
}

// A finger drag on the list, then time for the flow to end and the header or footer to settle.
QString pull(int fromY, int toY)
{
    return u"drag 180 %1 180 %2 400\nwait 1200\n"_qs.arg(fromY).arg(toY);
}

// Nothing of the header or the footer shows: both are at rest.
const QString kAtRest = u"expect-no-text 刷新完成\nexpect-no-text 下拉刷新\nexpect-no-text 正在刷新…\n"
                        "expect-no-text 上拉加载更多\nexpect-no-text 正在加载…\n"_qs;

} // namespace

class TestMessageHomeHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void refreshesOnOpenThenPagesUpAndBack()
    {
        const QString cookie = u"sid=msg-51c2"_qs;
        const QString script = u"wait-text 消息 3000\nwait 1500\n"_qs + kAtRest + u"shot "_qs
            + shotPath(u"message_home.png"_qs) + u"\n"_qs                                  //
            + pull(520, 160) + kAtRest + pull(520, 160) + kAtRest + pull(520, 160) + kAtRest //
            + u"drag 180 160 180 420 400\nwait 200\nshot "_qs + shotPath(u"message_home_refreshing.png"_qs)
            + u"\nwait 1500\n"_qs + kAtRest;
        const HostRun run = HostRun::run({u"--route"_qs, u"message_home"_qs, u"--params"_qs,
                                          u"{\"Cookie\":\""_qs + cookie + u"\",\"host\":\"http://127.0.0.1:8765\"}"_qs},
                                         script);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));

        // Set up from the map before the first refresh; the cookie never printed.
        const qsizetype configured = run.indexOf(u"----33333333333----"_qs);
        QVERIFY(run.indexOf(u"----22222222222222-----"_qs) >= 0);
        QVERIFY(configured > run.indexOf(u"----22222222222222-----"_qs));
        QVERIFY(!run.lines.join(u'\n').contains(cookie));

        QStringList flows;
        for (const QString &line : run.lines) {
            if (line.startsWith(u"message_home: "_qs))
                flows << line;
        }
        QCOMPARE(flows, (QStringList{u"message_home: refreshed page=1 rows=0"_qs, u"message_home: loaded page=2 rows=0"_qs,
                                     u"message_home: loaded page=3 rows=0"_qs, u"message_home: loaded page=4 rows=0"_qs,
                                     u"message_home: refreshed page=1 rows=0"_qs}));
        QVERIFY(run.indexOf(flows.first()) > configured);
        QCOMPARE(QImage(shotPath(u"message_home.png"_qs)).size(), QSize(360, 640));
    }
};

QTEST_GUILESS_MAIN(TestMessageHomeHost)
#include "tst_message_home_host.moc"
