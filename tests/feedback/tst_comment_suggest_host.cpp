/*
 * Tests the suggestion form from end to end, with the server and the host program run apart from
 * the test. Each run gives the host a route, parameters, an API address and a script of steps. The
 * test then judges the run by the lines the host printed, the suggestions in the server's store
 * and the screenshots. Every test uses its own temporary store, so the stored lines come only from
 * its own run.
 */
#include "tests/host/DevServerProcess.h"
#include "tests/host/HostRun.h"
#include "common/json/Json.h"

#include <QFile>
#include <QImage>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The address of a local port that was free a moment ago and has no listener, so a connection to
// it is refused. The port is read before close(), after which it would be 0.
QString closedAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return u"http://127.0.0.1:%1"_qs.arg(port);
}

// A file that cannot be opened gives an empty list, so "nothing stored" also covers a store that
// was never created. Empty parts are dropped: "a\nb\n" counts as two lines, not three.
QStringList storedLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// A text field of a stored suggestion line.
QString storedField(const QString &line, const char *key)
{
    // Text that does not parse and a missing key both give an empty string, but a value that is
    // not a string makes get() throw.
    const auto json = plivet::parseJson(line.toStdString());
    return json && json->contains(key) ? QString::fromStdString(json->at(key).get<std::string>()) : QString();
}

} // namespace

class TestCommentSuggestHost : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A suggestion typed with blanks and new lines reaches the server's store exactly so; the
    // host's cookie arrives (the store keeps its fingerprint) and is never printed.
    void acceptedSuggestionIsStoredAsTyped()
    {
        // Declared before the server, so the directory outlives the process that writes into it.
        QTemporaryDir dir;
        DevServerProcess server;
        QVERIFY2(server.start({u"--store"_qs, dir.filePath(u"suggestions.jsonl"_qs)}), qPrintable(server.error()));
        const QString cookie = u"sid=e2e-7f3a"_qs;
        // Each step is one script line, so a line break within typed text is written as a
        // backslash and an n. After the hint one blank separates and the rest is typed: three
        // blanks before 你好 store two.
        const QString script = u"wait-text 意见与建议 3000\n"
                               "shot "_qs + shotPath(u"comment_suggest.png"_qs) + u"\n"
                               "type-hint 意见与建议   你好\\n世界  \n"
                               "type-hint 联系方式 13800000000\n"
                               "shot "_qs + shotPath(u"comment_suggest_typed.png"_qs) + u"\n"
                               "tap-text 提交\n"
                               "wait-text 提交成功 3000\n"
                               "shot "_qs + shotPath(u"comment_suggest_sent.png"_qs) + u"\n"
                               "wait 600\n"_qs;
        // The parameters are joined around the cookie and read
        // {"Cookie":"sid=e2e-7f3a","userId":7}.
        const HostRun run = HostRun::run({u"--route"_qs, u"comment_suggest"_qs, u"--params"_qs,
                                          uR"({"Cookie":")"_qs + cookie + uR"(","userId":7})"_qs, u"--api-base"_qs,
                                          server.address()},
                                         script);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        // The script's last wait leaves the host running after the toast, so that the close can
        // still be printed.
        QVERIFY(run.indexOf(u"host: close 1 result=null"_qs) > 0);
        QVERIFY(!run.lines.join(u'\n').contains(cookie));

        const QStringList stored = storedLines(dir.filePath(u"suggestions.jsonl"_qs));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(storedField(stored[0], "content"), u"  你好\n世界  "_qs);
        QCOMPARE(storedField(stored[0], "phone"), u"13800000000"_qs);
        // SHA-256 of "sid=e2e-7f3a", worked out apart from the server
        QCOMPARE(storedField(stored[0], "cookie"),
                 u"sha256:f41d20d09a5639960e018ad6e001c66b5ba26e7633e7f82a6792c8f252af4893"_qs);
        // An image that was not written loads as a null image of size 0 by 0, so this also proves
        // that the screenshot exists.
        QCOMPARE(QImage(shotPath(u"comment_suggest_typed.png"_qs)).size(), QSize(360, 640));
    }

    // Words still being composed in an input method (the `preedit` step) go out whole; `dump`
    // lists the controls with what a screen reader announces; the window takes the page's title.
    void composingWordsAndControls()
    {
        QTemporaryDir dir;
        DevServerProcess server;
        QVERIFY2(server.start({u"--store"_qs, dir.filePath(u"suggestions.jsonl"_qs)}), qPrintable(server.error()));
        // Each input gets a typed part and then a composed one: 我想 and 提个建议, 138 and 0000. The
        // store must hold them joined, as 我想提个建议 and 1380000.
        const QString script = u"wait-text 意见与建议 3000\n"
                               "type-hint 意见与建议 我想\n"
                               "preedit 意见与建议 提个建议\n"
                               "type-hint 联系方式 138\n"
                               "preedit 联系方式 0000\n"
                               "shot "_qs + shotPath(u"comment_suggest_composing.png"_qs) + u"\n"
                               "dump\n"
                               "tap-text 提交\n"
                               "wait-text 提交成功 3000\n"
                               "wait 600\n"_qs;
        const HostRun run = HostRun::run({u"--route"_qs, u"comment_suggest"_qs, u"--params"_qs,
                                          uR"({"Cookie":"sid=1"})"_qs, u"--api-base"_qs, server.address()},
                                         script);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        QVERIFY(run.indexOf(u"host: title 1 意见与建议"_qs) > 0);

        const QStringList stored = storedLines(dir.filePath(u"suggestions.jsonl"_qs));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(storedField(stored[0], "content"), u"我想提个建议"_qs);
        QCOMPARE(storedField(stored[0], "phone"), u"1380000"_qs);

        QStringList announced; // "kind role a11y" of every dumped item that a screen reader names
        for (const QString &dumped : run.linesStartingWith(u"dump: "_qs)) {
            // Cuts off the six characters of "dump: "; the rest of the line is one JSON object.
            const auto item = plivet::parseJson(dumped.mid(6).toStdString());
            QVERIFY(item && item->contains("role") && item->contains("a11y"));
            if (item->at("role") != "none")
                announced << QString::fromStdString(item->at("kind").get<std::string>() + ' '
                                                    + item->at("role").get<std::string>() + ' '
                                                    + item->at("a11y").get<std::string>());
        }
        // Only the presence of these entries is checked; other announced items and their order do
        // not matter here.
        for (const QString &expected : {u"control Button 返回"_qs, u"text Heading 意见与建议"_qs,
                                        u"input EditableText 意见与建议"_qs, u"input EditableText 联系方式"_qs,
                                        u"control Button 提交"_qs})
            QVERIFY2(announced.contains(expected), qPrintable(announced.join(u" | "_qs)));
    }

    // Failures show their toast and leave the form open and usable.
    void failuresKeepThePage_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<bool>("serverUp");
        QTest::addColumn<QString>("toast");

        // The server is up in this row and refuses the request itself, so the toast carries its
        // message. In the next row nothing answers, and the page shows its fixed failure text.
        QTest::newRow("refused without a cookie") << uR"({"userId":7})"_qs << true << u"请先登录后再提交"_qs;
        QTest::newRow("server down") << uR"({"Cookie":"sid=1"})"_qs << false << u"提交失败"_qs;
    }
    void failuresKeepThePage()
    {
        QFETCH(QString, params);
        QFETCH(bool, serverUp);
        QFETCH(QString, toast);

        QTemporaryDir dir;
        DevServerProcess server;
        QVERIFY2(server.start({u"--store"_qs, dir.filePath(u"suggestions.jsonl"_qs)}), qPrintable(server.error()));
        // The row's name goes into the file name with its blanks replaced, so the rows do not
        // overwrite each other: comment_suggest_refused_without_a_cookie.png.
        const QString shot = shotPath(u"comment_suggest_%1.png"_qs.arg(QString::fromUtf8(QTest::currentDataTag()))
                                          .replace(u' ', u'_'));
        // The last two steps run after the toast has appeared and check that the button and the
        // typed text are still on the screen.
        const QString script = u"wait-text 意见与建议 3000\n"
                               "type-hint 意见与建议 建议\n"
                               "tap-text 提交\n"
                               "wait-text "_qs + toast + u" 3000\n"
                               "wait 400\n"
                               "shot "_qs + shot + u"\n"
                               "wait 100\n"
                               "expect-text 提交\n"
                               "expect-text 建议\n"_qs;
        // The server is started in both rows; for "server down" the host is simply sent to an
        // address where nothing listens.
        const HostRun run = HostRun::run({u"--route"_qs, u"comment_suggest"_qs, u"--params"_qs, params,
                                          u"--api-base"_qs, serverUp ? server.address() : closedAddress()},
                                         script);
        QVERIFY2(run.succeeded(), qPrintable(run.report()));
        // No close may be printed, and neither kind of failure may leave a line in the store.
        QVERIFY(run.linesStartingWith(u"host: close"_qs).isEmpty());
        QVERIFY(storedLines(dir.filePath(u"suggestions.jsonl"_qs)).isEmpty());
    }
};

// The windows belong to the host's process, so this one needs no GUI application.
QTEST_GUILESS_MAIN(TestCommentSuggestHost)
#include "tst_comment_suggest_host.moc"
