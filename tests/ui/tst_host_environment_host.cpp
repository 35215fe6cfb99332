// The reference host's phone settings end to end: the error page as a phone in dark mode with
// large text and a status bar shows it, and a bad setting stops the host with a clear line.
#include "tests/host/HostRun.h"
#include "common/json/Json.h"

#include <QTest>

// Each case runs the reference host with command line flags and a small script, then judges it by
// its exit code and the lines it printed.
class TestHostEnvironmentHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errorPageTakesThePhonesSettings_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<int>("centreY");

        // Without insets the centre is half the window's height: 480 / 2 = 240. In the next row
        // the free space runs from 40 to 460, which centres at 250, and the text grows to 14 x 1.5
        // = 21.
        QTest::newRow("as designed") << QStringList() << u"#FF000000"_qs << 14 << 240;
        // The message centres between the bars: 40 above, 20 below.
        QTest::newRow("dark, large, bars") << QStringList{u"--dark"_qs, u"--text-scale"_qs, u"1.5"_qs,
                                                          u"--insets"_qs, u"40,20,0,0"_qs}
                                           << u"#FFF2F2F2"_qs << 21 << 250;
    }
    void errorPageTakesThePhonesSettings()
    {
        QFETCH(QStringList, flags);
        QFETCH(QString, color);
        QFETCH(int, pixelSize);
        QFETCH(int, centreY);

        // The window size is fixed because the expected centres depend on it. The script waits for
        // the message before the dump, so the item exists when it is read.
        const HostRun run = HostRun::run(QStringList{u"--route"_qs, u"prestige"_qs, u"--size"_qs, u"320x480"_qs} + flags,
                                         u"wait-text 出错：传递参数为空 2000\ndump\n"_qs);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        const QStringList dumps = run.linesStartingWith(u"dump: "_qs);
        QCOMPARE(dumps.size(), 1);
        // Skips the six characters of the "dump: " prefix; the rest is JSON.
        const auto item = plivet::parseJson(dumps[0].mid(6).toStdString());
        QVERIFY(item);
        QCOMPARE(QString::fromStdString(item->at("color").get<std::string>()), color);
        QCOMPARE(item->at("pixelSize").get<int>(), pixelSize);
        // Halving an odd height drops half a pixel, which the tolerance of 1 below allows for.
        const int centre = item->at("y").get<int>() + item->at("h").get<int>() / 2;
        QVERIFY2(qAbs(centre - centreY) <= 1, qPrintable(QString::number(centre)));
    }

    // The insets need exactly four numbers, none below 0; a wrong count and a bad value give the
    // same line.
    void badSettingsStopTheHost_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QString>("line");

        QTest::newRow("scale not a number") << QStringList{u"--text-scale"_qs, u"big"_qs}
                                            << u"host: --text-scale must be a number from 0.5 to 3, for example 1.5"_qs;
        QTest::newRow("three insets") << QStringList{u"--insets"_qs, u"24,16,0"_qs}
                                      << u"host: --insets must be TOP,BOTTOM,LEFT,RIGHT in pixels, for example 24,16,0,0"_qs;
        QTest::newRow("negative inset") << QStringList{u"--insets"_qs, u"24,-1,0,0"_qs}
                                        << u"host: --insets must be TOP,BOTTOM,LEFT,RIGHT in pixels, for example 24,16,0,0"_qs;
    }
    void badSettingsStopTheHost()
    {
        QFETCH(QStringList, flags);
        QFETCH(QString, line);

        // The route is valid, so the flag under test is the only reason to stop.
        const HostRun run = HostRun::run(QStringList{u"--route"_qs, u"prestige"_qs} + flags, u"wait 100\n"_qs);
        QCOMPARE(run.exitCode, 2);
        // Other output may surround the line, but the line itself must match whole.
        QVERIFY2(run.lines.contains(line), qPrintable(run.report()));
    }
};

// This process shows no window of its own, so it needs no GUI application.
QTEST_GUILESS_MAIN(TestHostEnvironmentHost)
#include "tst_host_environment_host.moc"
