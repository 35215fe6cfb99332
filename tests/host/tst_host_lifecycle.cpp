// The reference host as a phone's host: the system back, hidden and shown, background and
// foreground, a memory warning, and a page destroyed and recreated from its saved state.
#include "tests/host/HostRun.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestHostLifecycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void feedbackFormSurvivesTheLifeCycleAndClosesOnBack()
    {
        const HostRun run = HostRun::run(
            {u"--route"_qs, u"comment_suggest"_qs, u"--size"_qs, u"360x640"_qs},
            u"wait-text 提交 3000\ntype-hint 意见与建议 字体再大一点\ntype-hint 联系方式 13800\n"
            "hide\nwait 100\nshow\nbackground\nwait 100\nforeground\nmemory-warning\n"
            "save-restore\nwait-text 字体再大一点 3000\nexpect-text 13800\nback\nwait 600\n"_qs);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        for (const QString &line : {u"host: hidden 1"_qs, u"host: shown 1"_qs, u"host: background"_qs,
                                    u"host: foreground"_qs, u"host: memory warning"_qs,
                                    u"memory warning: in-memory pictures dropped"_qs})
            QVERIFY2(run.indexOf(line) > 0, qPrintable(line));
        QCOMPARE(run.linesStartingWith(u"host: recreate comment_suggest 1 ("_qs).size(), 1);
        QCOMPARE(run.linesStartingWith(u"PUSHED comment_suggest"_qs).size(), 2); // the same id, opened again
        // The close request comes from inside the back call, before the host reports its answer.
        QVERIFY(run.indexOf(u"host: close 1 result=null"_qs) > run.indexOf(u"host: foreground"_qs));
        QCOMPARE(run.indexOf(u"host: back 1 will-close"_qs), run.indexOf(u"host: close 1 result=null"_qs) + 1);
    }

    // The selection made before the page was recreated is what "下一步" hands over after it.
    void albumSelectionSurvivesRecreation()
    {
        QTemporaryDir pictures;
        QStringList files;
        for (int i = 0; i < 4; ++i) {
            QImage image(120, 160, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 60, 200, 150));
            files << pictures.filePath(u"pic%1.jpg"_qs.arg(i));
            QVERIFY(image.save(files.last(), "JPEG"));
        }
        // Cells in a 360 × 640 window: the bar is 52 high, cells are (360 + 5) / 3 apart; the
        // first two are the camera tiles.
        const auto tap = [](int cell) {
            const double pitch = 365.0 / 3;
            return u"tap %1 %2\n"_qs.arg(int((cell % 3) * pitch + pitch / 2)).arg(int(52 + (cell / 3) * pitch + pitch / 2));
        };
        const HostRun run = HostRun::run({u"--route"_qs, u"album"_qs, u"--params"_qs, uR"({"maxCount":3})"_qs,
                                          u"--pictures"_qs, pictures.path()},
                                         u"wait-text 本地相机 5000\nwait 500\n"_qs + tap(3) + tap(2)
                                             + u"save-restore\nwait-text 本地相机 5000\nwait 500\ntap-text 下一步\nwait 600\n"_qs);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        QCOMPARE(run.linesStartingWith(u"host: recreate album 1 ("_qs).size(), 1);
        const QStringList closes = run.linesStartingWith(u"host: close 1 result=\""_qs);
        QCOMPARE(closes.size(), 1);
        QVERIFY2(closes[0] != u"host: close 1 result=\"\""_qs, qPrintable(closes[0])); // a picture, not an empty pick
    }
};

QTEST_GUILESS_MAIN(TestHostLifecycle)
#include "tst_host_lifecycle.moc"
