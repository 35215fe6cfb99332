/*
 * Drives the development server over HTTP, first as an object and at the end as a separate
 * executable, and checks both its answers and the lines in its store file. Each case has its own
 * temporary directory and server, aims a NetUtil at the address known after the start, and runs
 * the request to its end through finish(). The suggestion cases then read the store, which shows
 * whether a request had an effect whatever its answer said.
 */
#include "devserver/DevServer.h"
#include "tests/host/DevServerProcess.h"
#include "tests/net/NetTestOptions.h"
#include "tests/support/TaskOutcome.h"
#include "common/net/NetUtil.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace plivet;
using dev::DevServer;
using dev::DevServerOptions;
using test::finish;
using test::testOptions;

namespace {

// Expects an address without a trailing slash and adds the one the base URL needs.
HttpConfig withCookie(const QString &address, Json nativeCookie)
{
    return {testOptions(address + u'/'), std::move(nativeCookie)};
}

// A file that can't be opened gives an empty list, so "nothing stored" holds even if the server
// never created it. The text "a\nb\n" splits into three pieces, and dropping the empty last one
// leaves two records.
QList<QByteArray> storedLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeAll(QByteArray());
    return lines;
}

} // namespace

class TestDevServer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void servesReputationsWithItsOwnBadges()
    {
        QTemporaryDir dir;
        DevServer server({0, 0, std::nullopt, false, dir.filePath(u"s.jsonl"_qs)});
        QVERIFY(server.start());
        NetUtil net(testOptions(server.baseAddress() + u'/'));

        const auto outcome = finish(net.get(u"api/v1/reputations"_qs, Json{{"user_id", 7}}));

        // The value is empty when the request threw. A failed check returns from the test, so the
        // dereferences below are reached only with an answer.
        QVERIFY2(outcome.value, qPrintable(errorText(outcome.error)));
        QCOMPARE(outcome.value->statusCode, 200);
        const std::optional<Json> body = parseJson(outcome.value->body.toStdString());
        QVERIFY(body && body->is_object());
        QVERIFY(body->at("error") == 0);
        QVERIFY(body->at("message") == "ok");
        const Json &data = body->at("data");
        QVERIFY(data.at("introduce").at(0).at("question").is_string());
        QVERIFY(data.at("introduce").at(0).at("answer").is_string());
        QVERIFY(data.at("reputations").size() >= 3);
        // Level 1 or higher counts as attained, anything lower as unattained; the answer must
        // contain at least one of each.
        int attained = 0;
        int unattained = 0;
        // Overwritten for each key, so after the loop it holds the last tag's light_badge, the
        // picture fetched below. The counts checked in between ensure that at least one tag was
        // seen.
        QString badge;
        for (const Json &category : data.at("reputations")) {
            QVERIFY(category.at("category").is_string());
            for (const Json &tag : category.at("expert_tags")) {
                QVERIFY(tag.at("tag_id").is_number_integer());
                QVERIFY(tag.at("tag_name").is_string());
                QVERIFY(tag.at("level").is_number_integer());
                (tag.at("level").get<int>() >= 1 ? attained : unattained)++;
                for (const char *key : {"gray_badge", "light_badge"}) {
                    badge = toQString(tag.at(key).get<std::string>());
                    QVERIFY2(badge.startsWith(server.baseAddress() + u"/badges/"_qs), qPrintable(badge));
                }
            }
        }
        QVERIFY(attained > 0 && unattained > 0);

        // Pictures are bytes, not text: fetch one the way an image view does.
        QNetworkAccessManager manager;
        // The manager owns the reply and deletes it when the test returns.
        QNetworkReply *reply = manager.get(QNetworkRequest(QUrl(badge)));
        QVERIFY(test::waitUntil([reply] { return reply->isFinished(); }));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(reply->rawHeader("Content-Type"), "image/png");
        QVERIFY(reply->rawHeader("Cache-Control").contains("max-age"));
        const QImage image = QImage::fromData(reply->readAll(), "PNG");
        QVERIFY(!image.isNull());
        // A picture can decode well and still be fully transparent, so one pixel is probed: in a
        // 100 by 100 image, the one at (50, 60).
        QVERIFY(image.pixelColor(image.width() / 2, image.height() * 3 / 5).alpha() > 0);
    }

    void aSuggestionNeedsACookie_data()
    {
        QTest::addColumn<QVariant>("cookie"); // invalid: no "Cookie" entry
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no cookie") << QVariant() << false;
        // An entry that is present but empty must be refused just like a missing one.
        QTest::newRow("empty cookie") << QVariant(u""_qs) << false;
        QTest::newRow("cookie") << QVariant(u"sid=42"_qs) << true;
    }

    void aSuggestionNeedsACookie()
    {
        QFETCH(QVariant, cookie);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        const QString store = dir.filePath(u"s.jsonl"_qs);
        DevServer server({0, 0, std::nullopt, false, store});
        QVERIFY(server.start());
        NetUtil net(testOptions(server.baseAddress() + u'/'));
        // An empty object rather than null, so the row without a cookie still passes a JSON
        // object.
        Json nativeCookie = Json::object();
        if (cookie.isValid())
            nativeCookie["Cookie"] = cookie.toString().toStdString();
        net.setConfig(withCookie(server.baseAddress(), nativeCookie));

        const auto outcome = finish(net.requestR<Json>(Method::post, u"api/v1/suggestion"_qs,
                                                       Json{{"content", "界面很好用"}, {"phone", "13800000000"}}));

        // Holds for refusals too: they must arrive as a parsed answer with a code and a message,
        // not as an error thrown by the client.
        QVERIFY2(outcome.value, qPrintable(errorText(outcome.error)));
        const QList<QByteArray> lines = storedLines(store);
        if (!accepted) {
            // A missing code counts as 0 and a missing message as empty, so leaving out either
            // fails the check.
            QVERIFY(outcome.value->code.value_or(0) != 0);
            QVERIFY(!outcome.value->msg.value_or(QString()).isEmpty());
            QVERIFY(lines.isEmpty());
            return;
        }
        QCOMPARE(outcome.value->code, 0);
        QCOMPARE(outcome.value->msg, u"提交成功"_qs);
        QCOMPARE(lines.size(), 1);
        // SHA-256 of "sid=42", worked out apart from the server
        const QString fingerprint = u"sha256:30964e2f6e8ed539ddd1816daedeb4d9537c0eda9ec28a71b74c529e4cdc86dc"_qs;
        // Compared as text instead of parsed JSON, which also fixes the order of the keys and the
        // absence of spaces.
        QCOMPARE(QString::fromUtf8(lines.constFirst()),
                 uR"({"content":"界面很好用","phone":"13800000000","cookie":")"_qs + fingerprint + uR"("})"_qs);
        QVERIFY(!lines.constFirst().contains("sid=42")); // the cookie is never stored in the clear
        // Only the read bits of group and others are kept by the mask, and neither may be set.
        QCOMPARE(QFile(store).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    void faultOptionsShapeTheApiAnswers_data()
    {
        QTest::addColumn<int>("status"); // 0: not fixed
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QString>("failure"); // empty: the envelope arrives
        QTest::addColumn<int>("stored");
        QTest::newRow("fixed 500") << 500 << false << 0 << u"Http status error [500]"_qs << 0;
        // Unlike the 500, a fixed 201 still counts as success: the envelope arrives and the
        // suggestion is stored.
        QTest::newRow("fixed 201") << 201 << false << 0 << QString() << 1;
        // The client must fail on the body here, and the suggestion must not be stored either.
        QTest::newRow("malformed") << 0 << true << 0 << u"data parsing exception..."_qs << 0;
        // 150 ms is well within the 3000 ms receive limit of testOptions(), so the request still
        // succeeds.
        QTest::newRow("delayed") << 0 << false << 150 << QString() << 1;
    }

    void faultOptionsShapeTheApiAnswers()
    {
        QFETCH(int, status);
        QFETCH(bool, malformed);
        QFETCH(int, delayMs);
        QFETCH(QString, failure);
        QFETCH(int, stored);
        QTemporaryDir dir;
        const QString store = dir.filePath(u"s.jsonl"_qs);
        // A status of 0 becomes an empty option, while 500 or 201 is passed on as the fixed
        // status.
        DevServer server({0, delayMs, status ? std::optional<int>(status) : std::nullopt, malformed, store});
        QVERIFY(server.start());
        NetUtil net(testOptions(server.baseAddress() + u'/'));
        net.setConfig(withCookie(server.baseAddress(), Json{{"Cookie", "sid=1"}}));

        // The phone is empty in every row, yet two of them expect code 0, so an empty phone is no
        // reason to refuse.
        const auto outcome = finish(net.requestR<Json>(Method::post, u"api/v1/suggestion"_qs,
                                                       Json{{"content", "c"}, {"phone", ""}}));

        if (failure.isEmpty()) {
            QVERIFY2(outcome.value, qPrintable(errorText(outcome.error)));
            QCOMPARE(outcome.value->code, 0);
        } else {
            // errorAs() gives nothing both when no error was thrown and when it has another type,
            // so this check covers both before the message is read.
            QVERIFY(outcome.errorAs<ClientError>());
            QCOMPARE(outcome.errorAs<ClientError>()->message(), failure);
        }
        QCOMPARE(storedLines(store).size(), stored);
    }

    void theExecutableAnnouncesItsAddress()
    {
        QTemporaryDir dir;
        // Declared after the directory and so destroyed first: if a check returns early, the child
        // is killed before the directory of its store is removed.
        QProcess process;
        process.start(DevServerProcess::binary(),
                      {u"--port"_qs, u"0"_qs, u"--store"_qs, dir.filePath(u"s.jsonl"_qs)});
        QVERIFY(process.waitForStarted());
        QVERIFY(process.waitForReadyRead(10000));
        const QString line = QString::fromUtf8(process.readLine());
        // The first group is the whole address, reused below as the base URL; the second is the
        // port alone. A line ending in ":40123" gives 40123, and the port must be above 0 although
        // 0 was asked for.
        const QRegularExpressionMatch match =
            QRegularExpression(u"^devserver: listening on (http://127\\.0\\.0\\.1:(\\d+))\\n$"_qs).match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        QVERIFY(match.captured(2).toInt() > 0);

        NetUtil net(testOptions(match.captured(1) + u'/'));
        const auto outcome = finish(net.get(u"api/v1/reputations"_qs, Json{{"user_id", 3}}));
        QVERIFY2(outcome.value, qPrintable(errorText(outcome.error)));
        QCOMPARE(outcome.value->statusCode, 200);

        process.terminate();
        QVERIFY(process.waitForFinished(5000));
        // Read after the process has ended, so output from serving the request or shutting down
        // would be caught as well.
        QVERIFY(process.readAllStandardOutput().isEmpty()); // exactly one line
    }
};

// The network code needs an application object and its event loop, but no window system; QImage
// decodes without one.
QTEST_GUILESS_MAIN(TestDevServer)
#include "tst_devserver.moc"
