// The reference host and the language: without --locale the screens follow the system's
// locale, --locale picks one, and the script step `locale` switches an open page, whose new
// title reaches the host's window.
#include "tests/host/HostRun.h"

#include <QTest>

class TestHostLocale : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheSystemWithoutALocaleOfItsOwn()
    {
        const QByteArray before = qgetenv("LC_ALL");
        qputenv("LC_ALL", "en_US.UTF-8"); // the host process inherits it
        const HostRun run = HostRun::run({u"--route"_qs, u"prestige"_qs},
                                         u"wait-text Error: no parameters were passed 5000\n"_qs);
        qputenv("LC_ALL", before);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        QVERIFY(run.indexOf(u"host: title 1 Error"_qs) > 0);
    }

    void localeOptionAndSwitchingAnOpenPage()
    {
        const HostRun run = HostRun::run(
            {u"--route"_qs, u"prestige"_qs, u"--params"_qs, uR"({"cookie":"c","userId":7})"_qs, u"--api-base"_qs,
             u"http://127.0.0.1:9"_qs, u"--locale"_qs, u"zh_TW"_qs},
            u"wait-text 我的專家聲望 5000\nlocale en_GB\nwait-text My Expert Reputation 5000\n"
            "expect-no-text 我的專家聲望\nlocale nowhere\n"_qs);
        QVERIFY(!run.succeeded()); // the last step names no locale
        QVERIFY(run.indexOf(u"host: title 1 我的專家聲望"_qs) > 0);
        // The new title reaches the window within the switch, before the step's own line.
        QVERIFY(run.indexOf(u"host: title 1 My Expert Reputation"_qs) > run.indexOf(u"host: title 1 我的專家聲望"_qs));
        QVERIFY(run.indexOf(u"host: locale en_GB"_qs) > 0);
        QVERIFY(run.lines.contains(u"host: FAILED locale nowhere (unknown locale)"_qs));
    }

    void unknownLocaleIsRefused()
    {
        const HostRun run = HostRun::run({u"--locale"_qs, u"xx_nowhere"_qs}, QString());
        QVERIFY(!run.succeeded());
        QVERIFY(run.lines.contains(u"host: --locale must name a locale, for example en_US, zh_TW or ar_EG"_qs));
    }
};

QTEST_MAIN(TestHostLocale)
#include "tst_host_locale.moc"
