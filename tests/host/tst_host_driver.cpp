/*
 * Drives the host binary through short scripts and checks its printed lines, its exit code and a
 * saved picture. Each test makes one blocking run and then inspects the finished result, so the
 * tests share no state. Order is checked by comparing line indexes, where -1 means the line is
 * missing.
 */
#include "tests/host/HostRun.h"
#include "common/json/Json.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestHostDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prestigeWithoutParamsShowsTheErrorPage()
    {
        // The folder is deleted when this goes out of scope, so the picture has to be read back
        // inside this test.
        QTemporaryDir dir;
        const QString shot = dir.filePath(u"error.png"_qs);
        const HostRun run = HostRun::run({u"--route"_qs, u"prestige"_qs, u"--size"_qs, u"320x480"_qs},
                                         u"wait-text 出错：传递参数为空 2000\nexpect-no-text 我的专家声望\ndump\nshot "_qs
                                             + shot + u"\n"_qs);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        QCOMPARE(run.lines.value(0), u"RESIGN!!!"_qs);
        // Above 0 means both present and after the first line, which the check before pins to
        // index 0.
        QVERIFY(run.indexOf(u"PARAMS!! null"_qs) > 0);
        // The right side is known to be found by now, so a greater index also proves that this
        // line exists.
        QVERIFY(run.indexOf(u"PUSHED prestige"_qs) > run.indexOf(u"PARAMS!! null"_qs));
        const QStringList dumps = run.linesStartingWith(u"dump: "_qs);
        QCOMPARE(dumps.size(), 1);
        // Cuts the six characters of "dump: " and leaves the JSON object.
        const auto item = plivet::parseJson(dumps[0].mid(6).toStdString());
        QVERIFY(item);
        QCOMPARE(item->at("kind").get<std::string>(), "text");
        QCOMPARE(QString::fromStdString(item->at("text").get<std::string>()), u"出错：传递参数为空"_qs);
        QCOMPARE(item->at("color").get<std::string>(), "#FF000000");
        QCOMPARE(item->at("role").get<std::string>(), "StaticText");
        QCOMPARE(QString::fromStdString(item->at("a11y").get<std::string>()), u"出错：传递参数为空"_qs);
        QCOMPARE(QImage(shot).size(), QSize(320, 480));
        QVERIFY(run.indexOf(u"host: title 1 出错页面"_qs) > 0); // the window takes the page's title
    }

    void badParameterTypesNameTheKeyAndNeverPrintTheCookie()
    {
        // The userId is a string here, and the two cookie spellings carry different values so that
        // a leak of either one is caught.
        const HostRun run = HostRun::run({u"--route"_qs, u"prestige"_qs, u"--params"_qs,
                                          uR"({"cookie":"c1-secret","Cookie":"c2-secret","userId":"7"})"_qs},
                                         u"wait 300\ndump\n"_qs);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        const QString all = run.lines.join(u'\n');
        QVERIFY(!all.contains(u"c1-secret"_qs));
        QVERIFY(!all.contains(u"c2-secret"_qs));
        QVERIFY(all.contains(u"userId"_qs));
        QCOMPARE(run.linesStartingWith(u"dump: "_qs).size(), 1);
        QVERIFY(run.linesStartingWith(u"dump: "_qs)[0].contains(u"userId"_qs));
    }

    void failedExpectationsAreListedAndExitOne()
    {
        const HostRun run = HostRun::run({u"--route"_qs, u"prestige"_qs},
                                         u"wait-text 不存在 100\nclose\nwait 400\nexpect-text 出错：传递参数为空\nbogus-step\n"_qs);
        // succeeded() would not do: exit code 1 is the expected outcome, and a crash must not pass
        // for it.
        QVERIFY2(!run.crashed && run.exitCode == 1, qPrintable(run.report()));
        // The three are the text that does not appear within 100 ms, the text expected after the
        // page was closed, and the unknown step. The close between them still runs, so a failed
        // step does not end the script.
        QCOMPARE(run.linesStartingWith(u"host: FAILED"_qs).size(), 3);
        QVERIFY(run.indexOf(u"host: close 1 result=null"_qs) > 0);
    }

    void unknownRouteOpensNothing()
    {
        const HostRun run = HostRun::run({u"--route"_qs, u"Prestige"_qs}, u"wait 100\n"_qs);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        // Differs from the known route only in its capital P. The run still counts as succeeded,
        // so the refusal shows in this line and not in the exit code.
        QVERIFY(run.indexOf(u"host: no page for route Prestige"_qs) > 0);
        QVERIFY(run.indexOf(u"PUSHED Prestige"_qs) < 0);
    }
};

// No GUI application is needed in this process, since the screens live in the child.
QTEST_GUILESS_MAIN(TestHostDriver)
#include "tst_host_driver.moc"
