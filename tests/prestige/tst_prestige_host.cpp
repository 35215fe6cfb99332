#include "tests/host/DevServerProcess.h"
#include "tests/host/HostRun.h"
#include "common/json/Json.h"

#include <QImage>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using plivet::Json;

namespace {

struct Shown
{
    QString kind;
    QString text; // or the picture's address
    QRect rect;
    QString color;
};

QList<Shown> dumped(const HostRun &run)
{
    QList<Shown> shown;
    for (const QString &line : run.linesStartingWith(u"dump: "_qs)) {
        const auto item = plivet::parseJson(line.mid(6).toStdString());
        if (!item || item->at("kind") == "control")
            continue;
        const bool image = item->at("kind") == "image";
        shown.append({QString::fromStdString(item->at("kind").get<std::string>()),
                      QString::fromStdString(item->at(image ? "source" : "text").get<std::string>()),
                      QRect(item->at("x").get<int>(), item->at("y").get<int>(), item->at("w").get<int>(),
                            item->at("h").get<int>()),
                      image ? QString() : QString::fromStdString(item->at("color").get<std::string>())});
    }
    return shown;
}

// A real picture, not the grey disc that stands in while it loads: most of its pixels are
// neither the page's white nor the disc's grey.
bool looksLikeAPicture(const QImage &shot, const QRect &rect)
{
    int other = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            const bool white = c.red() > 250 && c.green() > 250 && c.blue() > 250;
            const bool disc = std::abs(c.red() - 0xEE) < 3 && std::abs(c.green() - 0xEE) < 3 && std::abs(c.blue() - 0xEE) < 3;
            other += (white || disc) ? 0 : 1;
        }
    }
    return other > rect.width() * rect.height() * 3 / 10;
}

} // namespace

// The reputation route in the reference host, against the local API server.
class TestPrestigeHost : public QObject
{
    Q_OBJECT

    QTemporaryDir m_cache;
    DevServerProcess m_server;

private Q_SLOTS:
    void initTestCase()
    {
        // The host keeps its badge cache here, not in the user's cache.
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        QVERIFY2(m_server.start(), qPrintable(m_server.error()));
    }

    void showsTheSampleReputationWithItsBadges()
    {
        QTemporaryDir dir;
        const QString shotFile = dir.filePath(u"reputation.png"_qs);
        const HostRun run = HostRun::run(
            {u"--route"_qs, u"prestige"_qs, u"--params"_qs, uR"({"cookie":"k","userId":7})"_qs, u"--api-base"_qs,
             m_server.address(), u"--size"_qs, u"360x640"_qs},
            u"wait-text 育儿 10000\nexpect-text 我的专家声望\nexpect-text 什么是专家声望？\nwait 2000\ndump\nshot "_qs
                + shotFile + u"\n"_qs);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        const QList<Shown> shown = dumped(run);

        // The first category: its header, then its badges three to a row under it.
        const auto header = std::find_if(shown.begin(), shown.end(), [](const Shown &s) { return s.text == u"育儿"_qs; });
        QVERIFY(header != shown.end());
        QList<Shown> badges;
        for (const Shown &s : shown) {
            if (s.kind == u"image"_qs && s.rect.top() > header->rect.bottom() && s.text.contains(u"/badges/10"_qs))
                badges << s;
        }
        QCOMPARE(badges.size(), 4); // 101 to 104
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(badges[i].rect.size(), QSize(80, 80));
            QCOMPARE(badges[i].rect.left(), 20 + (i % 3) * 120);
            // Rows of cells 120 wide and 120 * 164 / 125 high.
            QVERIFY(std::abs(badges[i].rect.top() - badges[0].rect.top() - (i / 3) * 157.44) <= 1);
            QVERIFY(badges[i].text.startsWith(m_server.address() + u"/badges/10"_qs + QString::number(i + 1)));
        }
        int attained = 0;
        for (const Shown &badge : badges) {
            const bool light = badge.text.endsWith(u"-light.png"_qs);
            attained += light ? 1 : 0;
            // Its label sits right under it, in the grey of its state.
            const auto label = std::find_if(shown.begin(), shown.end(), [&](const Shown &s) {
                return s.kind == u"text"_qs && s.rect.top() >= badge.rect.bottom() && s.rect.top() < badge.rect.bottom() + 12
                       && s.rect.intersects(badge.rect.adjusted(0, 0, 0, 40));
            });
            QVERIFY(label != shown.end());
            QCOMPARE(label->color, light ? u"#FF8E8E8E"_qs : u"#FFC4C4C4"_qs);
            QCOMPARE(label->text.startsWith(u"Lv"_qs), light);
        }
        QVERIFY(std::any_of(shown.begin(), shown.end(),
                            [&](const Shown &s) { return s.text == u"%1/4"_qs.arg(attained); }));

        const QImage shot(shotFile);
        QCOMPARE(shot.size(), QSize(360, 640));
        for (const Shown &badge : badges) {
            if (badge.rect.bottom() < shot.height())
                QVERIFY2(looksLikeAPicture(shot, badge.rect), qPrintable(badge.text));
        }
    }

    void connectFailureShowsTheToast()
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        const QString closed = u"http://127.0.0.1:%1"_qs.arg(probe.serverPort());
        probe.close();
        const HostRun run = HostRun::run({u"--route"_qs, u"prestige"_qs, u"--params"_qs,
                                          uR"({"cookie":"k","userId":7})"_qs, u"--api-base"_qs, closed},
                                         u"wait 1500\ndump\n"_qs);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        const QList<Shown> shown = dumped(run);
        const auto toast = std::find_if(shown.begin(), shown.end(),
                                        [](const Shown &s) { return s.text.startsWith(u"HttpException: "_qs); });
        QVERIFY(toast != shown.end());
        QVERIFY(run.indexOf(toast->text) > 0); // printed as well
        QVERIFY(std::none_of(shown.begin(), shown.end(), [](const Shown &s) { return s.kind == u"image"_qs; }));
    }

    void backControlClosesTheContainer()
    {
        // Once the page is closed, its texts live on in the engine's JavaScript heap until the
        // next collection, which a leak checker cannot read; the in-process screen tests check
        // for leaks after a collection instead.
        const QByteArray asan = qgetenv("ASAN_OPTIONS");
        qputenv("ASAN_OPTIONS", asan + (asan.isEmpty() ? "" : ":") + "detect_leaks=0");
        const HostRun run = HostRun::run({u"--route"_qs, u"prestige"_qs, u"--params"_qs,
                                          uR"({"cookie":"k","userId":7})"_qs, u"--api-base"_qs, m_server.address()},
                                         u"wait-text 育儿 10000\ntap 28 28\nwait 500\n"_qs);
        qputenv("ASAN_OPTIONS", asan);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        QVERIFY(run.indexOf(u"host: close 1 result=null"_qs) > 0);
    }
};

QTEST_GUILESS_MAIN(TestPrestigeHost)
#include "tst_prestige_host.moc"
