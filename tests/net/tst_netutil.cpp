/*
 * Checks NetUtil from its default options to its console log: how requestR turns an answer into a
 * typed envelope, how get reports failures, and how setConfig and addHeadMap shape the headers. A
 * typical test points a NetUtil at a ScriptedServer, or at a StalledListener that blocks one
 * phase, runs the call through finish, and compares the outcome, the recorded request and the
 * captured lines. addHeadMap and the debug flag are static, so they are reset around the tests. A
 * ConsoleCapture must exist before the call whose lines it is to hold.
 */
#include "tests/net/NetTestOptions.h"
#include "tests/support/ScriptedServer.h"
#include "tests/net/StalledListener.h"
#include "tests/support/TaskOutcome.h"
#include "tests/support/ConsoleCapture.h"
#include <plivet/ApiSettings.h>
#include "common/net/NetUtil.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QTest>

using namespace plivet;
using namespace std::chrono_literals;
using test::finish;
using test::testOptions;
using test::ScriptedReply;
using test::ScriptedServer;
using test::StalledListener;

namespace {

ScriptedReply answer(int status, QByteArray body)
{
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

// getDefOptions prints a "BASEURL!!" line, so a capture that is active during this call sees that
// line first. The address it sets is then replaced with the test's own.
HttpConfig configFor(const QString &baseUrl, Json nativeCookie)
{
    HttpConfig config;
    config.options = NetUtil::getDefOptions();
    config.options.baseUrl = baseUrl;
    config.nativeCookie = std::move(nativeCookie);
    return config;
}

// Names the phase in which the peer stops cooperating. The receive phase has two cases because a
// POST must first get its body out, and the wait after that must not be counted as sending.
enum class Stall { Connect, Send, ReceiveAfterGet, ReceiveAfterPost };

} // namespace

class TestNetUtil : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after each test function and each data row. Without
    // the reset, a cookie hook or debug flag set by one row would change the requests and console
    // lines of the next.
    void init() { resetShared(); }
    void cleanup() { resetShared(); }

    // The settings every page starts from, pinned here once: the other tests shorten the limits.
    void defaultOptionsArePinned()
    {
        const QString before = ApiSettings::baseAddress();
        ApiSettings::setBaseAddress(u"http://127.0.0.1:9"_qs);
        ConsoleCapture console;
        const HttpOptions options = NetUtil::getDefOptions();
        // The address is restored before the first check, because a failing QCOMPARE returns from
        // the function at once and would leave the changed address behind.
        ApiSettings::setBaseAddress(before);
        QCOMPARE(console.lines(), QStringList{u"BASEURL!! http://127.0.0.1:9"_qs});
        // The address is printed as it was set, but the option gains a trailing "/" so that
        // relative paths can be appended to it.
        QCOMPARE(options.baseUrl, std::optional<QString>(u"http://127.0.0.1:9/"_qs));
        QCOMPARE(options.connectTimeout, std::optional(10000ms));
        QCOMPARE(options.receiveTimeout, std::optional(20000ms));
        QVERIFY(!options.sendTimeout);
        QCOMPARE(withClientDefaults(options).sendTimeout, std::optional(0ms)); // no send limit
        QCOMPARE(options.contentType, std::optional<QString>(u"application/json; charset=utf-8"_qs));
        QCOMPARE(options.responseType, std::optional(ResponseType::plain));
        // Comparing the dumped text pins names and values together and also shows that there is no
        // third header, such as a Cookie.
        QCOMPARE(options.headers->dump(), std::string(R"({"Accept":"application/json","version":"1.0.0"})"));
        QCOMPARE(options.extra->dump(), std::string("{}"));
        QVERIFY(!options.method && !options.validateStatus && !options.followRedirects);
    }

    void requestRReadsTheAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // the envelope's text form, or "fails: " + message
        QTest::addColumn<QByteArray>("dataJson");

        // Marks an envelope without data. It cannot be mistaken for a real dump, since a JSON
        // string would carry quotes and a JSON null would read "null".
        const auto none = QByteArray("absent");
        // An empty body is not a parsing failure: it gives an envelope with no fields set. In the
        // text form a missing code is a bare null, while the other missing fields are the quoted
        // text "null".
        QTest::newRow("empty 200") << 200 << QByteArray()
                                   << uR"({"status":"200","code":null,"msg":"null","data":"null","extra":"null","userType":"null"})"_qs
                                   << none;
        // The wire names differ from the envelope's: error becomes code, message becomes msg and
        // user_type becomes userType. The text form prints data as {a: 1}, without JSON quotes, so
        // the dataJson column checks the real structure.
        QTest::newRow("example envelope")
            << 200 << QByteArray(R"({"error":0,"message":"ok","data":{"a":1},"extra":null,"user_type":2})")
            << uR"({"status":"200","code":0,"msg":"ok","data":"{a: 1}","extra":"null","userType":"2"})"_qs
            << QByteArray(R"({"a":1})");
        QTest::newRow("code as text 0") << 200 << QByteArray(R"({"error":"0","message":"ok"})")
                                        << uR"({"status":"200","code":0,"msg":"ok","data":"null","extra":"null","userType":"null"})"_qs
                                        << none;
        // Text that is not a number leaves the code null and the answer still succeeds. A JSON
        // number with a fraction, further down, fails the whole answer instead.
        QTest::newRow("code as text abc") << 200 << QByteArray(R"({"error":"abc"})")
                                          << uR"({"status":"200","code":null,"msg":"null","data":"null","extra":"null","userType":"null"})"_qs
                                          << none;
        // Blanks around the text are ignored, and both a sign and a 0x prefix are understood: 1F
        // is 31, so the code is -31.
        QTest::newRow("code as signed hex text") << 200 << QByteArray(R"({"error":" -0x1F "})")
                                                 << uR"({"status":"200","code":-31,"msg":"null","data":"null","extra":"null","userType":"null"})"_qs
                                                 << none;
        QTest::newRow("201 like 200") << 201 << QByteArray(R"({"error":3,"message":"已存在","data":[1,"x"]})")
                                      << uR"({"status":"201","code":3,"msg":"已存在","data":"[1, x]","extra":"null","userType":"null"})"_qs
                                      << QByteArray(R"([1,"x"])");
        // The byte FF never occurs in valid UTF-8. It is replaced with U+FFFD, so one bad byte
        // does not cost the whole answer.
        QTest::newRow("invalid UTF-8 is replaced") << 200 << QByteArray("{\"message\":\"a\xff\"}")
                                                   << u"{\"status\":\"200\",\"code\":null,\"msg\":\"a\uFFFD\",\"data\":\"null\",\"extra\":\"null\",\"userType\":\"null\"}"_qs
                                                   << none;

        // The rows that use this text have an accepted status but a body that does not fit the
        // envelope. The "fails: " prefix is what sends the test into its error branch.
        const QString parsing = u"fails: data parsing exception..."_qs;
        QTest::newRow("array") << 200 << QByteArray("[1,2]") << parsing << none;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>oops</html>") << parsing << none;
        QTest::newRow("message not a text") << 200 << QByteArray(R"({"message":5})") << parsing << none;
        QTest::newRow("fractional code") << 200 << QByteArray(R"({"error":1.5})") << parsing << none;
        // The number is 2^64 - 1, above the largest signed 64-bit value, 2^63 - 1. It must be
        // refused and not wrapped round to -1.
        QTest::newRow("code beyond 64 bits") << 201 << QByteArray(R"({"error":18446744073709551615})") << parsing << none;
        // The 200000 open brackets would take a parser that recurses once per level very deep. The
        // answer must end in the ordinary parsing error, not in an exhausted stack.
        QTest::newRow("hostile nesting") << 200 << QByteArray(R"({"data":)") + QByteArray(200000, '[') << parsing << none;
        // The client itself lets 204 pass, as get shows elsewhere, but requestR refuses it. The
        // 202 row shows that even a readable envelope does not help, so the status decides before
        // the body does.
        QTest::newRow("204") << 204 << QByteArray() << u"fails: statusCode: 204, service error"_qs << none;
        QTest::newRow("202 with an envelope") << 202 << QByteArray(R"({"error":0})")
                                              << u"fails: statusCode: 202, service error"_qs << none;
    }

    void requestRReadsTheAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(QByteArray, dataJson);
        ScriptedServer server;
        server.enqueue(answer(status, body));
        NetUtil net(testOptions(server.baseUrl()));

        const auto outcome = finish(net.requestR<Json>(Method::post, u"api/v1/x"_qs, Json::object()));

        if (expected.startsWith(u"fails: "_qs)) {
            const auto error = outcome.errorAs<ClientError>();
            // QVERIFY2 prints the actual error, so a failing row shows what came instead. It also
            // returns, which keeps the lines below from using a missing error.
            QVERIFY2(error, qPrintable(errorText(outcome.error)));
            QCOMPARE(error->kind(), ClientErrorKind::response);
            QCOMPARE(u"fails: "_qs + error->message(), expected);
            QCOMPARE(error->response()->statusCode, status); // the response travels with the error
            return;
        }
        QVERIFY2(outcome.value, qPrintable(errorText(outcome.error)));
        QCOMPARE(outcome.value->toString(), expected);
        // Tells missing data from present data, which the text form cannot always do: there,
        // missing data and the string "null" look the same.
        QCOMPARE(outcome.value->data ? QByteArray::fromStdString(outcome.value->data->dump()) : QByteArray("absent"), dataJson);
        QCOMPARE(outcome.value->response.statusCode, status);
    }

    void payloadTypeIsChecked()
    {
        ScriptedServer server;
        // The two replies are served in order. The first has text in both typed fields; the second
        // has a number where QString is asked for.
        server.enqueue(answer(200, R"({"error":0,"data":"text","extra":"more"})"));
        server.enqueue(answer(200, R"({"error":0,"data":7})"));
        NetUtil net(testOptions(server.baseUrl()));

        const auto texts = finish(net.requestR<QString>(Method::post, u"a"_qs));
        QVERIFY(texts.value);
        QCOMPARE(texts.value->data, u"text"_qs);
        QCOMPARE(texts.value->extra, u"more"_qs);

        // The 7 is not converted to "7": a payload of the wrong type fails the whole answer with
        // the same message as an unreadable body.
        const auto wrong = finish(net.requestR<QString>(Method::post, u"a"_qs));
        QCOMPARE(wrong.errorAs<ClientError>()->message(), u"data parsing exception..."_qs);
    }

    void aRejectedStatusFailsWithTheClientErrorAndGetExplainsIt()
    {
        ScriptedServer server;
        // Set as the default reply because both calls below need the same 500.
        server.setDefaultReply(answer(500, R"({"error":1})"));
        NetUtil net(testOptions(server.baseUrl()));

        // requestR hands on the ClientError as it is, so the caller can still read the kind and
        // the response body. get, below, replaces it with an HttpException.
        const auto viaRequestR = finish(net.requestR<Json>(Method::post, u"api/v1/x"_qs));
        const auto clientError = viaRequestR.errorAs<ClientError>();
        QVERIFY(clientError);
        QCOMPARE(clientError->kind(), ClientErrorKind::response);
        QCOMPARE(clientError->message(), u"Http status error [500]"_qs);
        QCOMPARE(clientError->response()->text(), uR"({"error":1})"_qs);

        // Created after the first call so that only the lines printed by get are compared.
        ConsoleCapture console;
        const auto viaGet = finish(net.get(u"api/v1/reputations"_qs));
        const auto httpError = viaGet.errorAs<HttpException>();
        QVERIFY(httpError);
        QCOMPARE(httpError->message(), u"出现异常 Http status error [500]"_qs);
        QCOMPARE(httpError->toString(), u"HttpException: 出现异常 Http status error [500]"_qs);
        const QString text = u"ClientError [response]: Http status error [500]"_qs;
        // The order matters: two lines carry the full client error, then comes the short text
        // chosen for its kind, which is also the start of the exception's message.
        QCOMPARE(console.lines(), (QStringList{u"网络错误  "_qs + text, u"get error---------"_qs + text, u"出现异常"_qs}));
    }

    void timeOutKindsAreToldApart_data()
    {
        QTest::addColumn<Stall>("stall");
        QTest::addColumn<ClientErrorKind>("kind");
        QTest::newRow("connect") << Stall::Connect << ClientErrorKind::connectTimeout;
        QTest::newRow("send") << Stall::Send << ClientErrorKind::sendTimeout;
        QTest::newRow("receive after a GET") << Stall::ReceiveAfterGet << ClientErrorKind::receiveTimeout;
        QTest::newRow("receive after a small upload") << Stall::ReceiveAfterPost << ClientErrorKind::receiveTimeout;
    }

    void timeOutKindsAreToldApart()
    {
        QFETCH(Stall, stall);
        QFETCH(ClientErrorKind, kind);
        // The limit under test is short; the others are long, so a wrong phase shows as a
        // wrong kind.
        constexpr auto limit = 300ms;
        constexpr auto other = 8000ms;
        // All three peers are built for each row, but only the one that the base URL names gets
        // the request. The silent server is the default, so the receive rows need no change of
        // address.
        StalledListener queueFull(0);
        StalledListener noReader(8, 4096);
        ScriptedServer silent;
        ScriptedReply never;
        never.held = true; // never released: never answered
        silent.setDefaultReply(never);

        HttpOptions options = testOptions(silent.baseUrl());
        options.connectTimeout = stall == Stall::Connect ? limit : other;
        options.sendTimeout = stall == Stall::Send ? limit : other;
        options.receiveTimeout = stall == Stall::ReceiveAfterGet || stall == Stall::ReceiveAfterPost ? limit : other;
        std::optional<Json> body = Json{{"content", "x"}};
        QString method = Method::post;
        if (stall == Stall::Connect) {
            // If the queue could not be filled, the connection would succeed and the row would
            // test another phase, so stop here.
            QVERIFY(queueFull.isListening() && queueFull.fillQueue());
            options.baseUrl = u"http://127.0.0.1:%1/"_qs.arg(queueFull.port());
        } else if (stall == Stall::Send) {
            QVERIFY(noReader.isListening());
            options.baseUrl = u"http://127.0.0.1:%1/"_qs.arg(noReader.port());
            // This is 16777216 characters. The peer does not read, so the socket buffers fill up
            // and writing stalls. A small body would fit into the buffers and count as sent, and
            // the time-out would then be the receive one, as in the small upload row.
            body = Json(std::string(16 * 1024 * 1024, 'x')); // far beyond the socket buffers
        } else if (stall == Stall::ReceiveAfterGet) {
            // A GET without a body has next to nothing to send, so the wait for the answer follows
            // almost directly on the connection.
            method = Method::get;
            body.reset();
        }
        NetUtil net(options);

        QElapsedTimer clock;
        // Started before the request is created, so the measured time covers the whole limit.
        clock.start();
        const auto outcome = finish(net.requestR<Json>(method, u"api/v1/x"_qs, body));
        const auto elapsed = clock.elapsed();

        const auto error = outcome.errorAs<ClientError>();
        QVERIFY2(error, qPrintable(errorText(outcome.error)));
        // Comparing the names makes a failure print readable kinds.
        QCOMPARE(clientErrorKindName(error->kind()), clientErrorKindName(kind));
        // Both sides are in milliseconds. There is no upper bound, because a busy machine may
        // notice the time-out late.
        QVERIFY2(elapsed >= limit.count(), qPrintable(QString::number(elapsed))); // never early
    }

    void getTurnsAConnectTimeOutIntoAnHttpException()
    {
        StalledListener queueFull(0);
        QVERIFY(queueFull.isListening() && queueFull.fillQueue());
        HttpOptions options = testOptions(u"http://127.0.0.1:%1/"_qs.arg(queueFull.port()));
        // The limit turns up again in the expected message, "after 250 ms", so the two must be
        // changed together.
        options.connectTimeout = 250ms;
        NetUtil net(options);
        ConsoleCapture console;

        const auto outcome = finish(net.get(u"api/v1/reputations"_qs, Json{{"user_id", 7}}));

        const auto error = outcome.errorAs<HttpException>();
        QVERIFY2(error, qPrintable(errorText(outcome.error)));
        QCOMPARE(error->toString(), u"HttpException: 连接超时 connecting timed out after 250 ms"_qs);
        // Only the last line is compared, since get prints the client error before the text for
        // its kind.
        QCOMPARE(console.lines().constLast(), u"连接超时"_qs);
    }

    void formatErrorChoosesTheTextByKind_data()
    {
        QTest::addColumn<ClientErrorKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("connect") << ClientErrorKind::connectTimeout << u"连接超时"_qs;
        QTest::newRow("send") << ClientErrorKind::sendTimeout << u"请求超时"_qs;
        QTest::newRow("receive") << ClientErrorKind::receiveTimeout << u"响应超时"_qs;
        QTest::newRow("response") << ClientErrorKind::response << u"出现异常"_qs;
        QTest::newRow("cancelled") << ClientErrorKind::cancelled << u"请求取消"_qs;
        QTest::newRow("other") << ClientErrorKind::other << u"未知错误"_qs;
    }

    void formatErrorChoosesTheTextByKind()
    {
        QFETCH(ClientErrorKind, kind);
        QFETCH(QString, text);
        ConsoleCapture console;
        try {
            NetUtil::formatError(ClientError(kind, u"why"_qs));
            // formatError must throw. Without this line a plain return would go unnoticed until
            // the console check, which could still pass.
            QFAIL("formatError returned");
        } catch (const HttpException &e) {
            QCOMPARE(e.toString(), u"HttpException: "_qs + text + u" why"_qs);
        }
        // The console gets only the text for the kind. The error's own message, "why", goes into
        // the exception alone.
        QCOMPARE(console.lines(), QStringList{text});
    }

    void theSharedCookieWinsOverAddHeadMap_data()
    {
        QTest::addColumn<QVariant>("sharedCookie"); // invalid: no setConfig; null: no "Cookie" entry
        QTest::addColumn<QVariant>("hookCookie");   // invalid: addHeadMap absent
        QTest::addColumn<QVariant>("wireCookie");   // invalid: no Cookie header on the wire

        const QVariant none;
        // A QVariant made from nullptr is valid but null, which gives the columns a third state
        // next to "absent" and "has a value".
        const QVariant valueless = QVariant::fromValue(nullptr);
        QTest::newRow("hook only") << none << QVariant(u"A"_qs) << QVariant(u"A"_qs);
        QTest::newRow("shared wins") << QVariant(u"B"_qs) << QVariant(u"A"_qs) << QVariant(u"B"_qs);
        QTest::newRow("shared only") << QVariant(u"B"_qs) << none << QVariant(u"B"_qs);
        // A config without a cookie leaves a Cookie entry with no value. Such an entry does not
        // count as a shared cookie, so the hook may still fill it.
        QTest::newRow("valueless shared, hook fills") << valueless << QVariant(u"A"_qs) << QVariant(u"A"_qs);
        QTest::newRow("valueless shared stays off the wire") << valueless << none << none;
    }

    void theSharedCookieWinsOverAddHeadMap()
    {
        QFETCH(QVariant, sharedCookie);
        QFETCH(QVariant, hookCookie);
        QFETCH(QVariant, wireCookie);
        ScriptedServer server;
        NetUtil net(testOptions(server.baseUrl()));
        if (sharedCookie.isValid()) {
            Json nativeCookie = Json::object();
            // With a null shared cookie the object stays empty but still goes through setConfig,
            // which is how the valueless entry comes about. The word "secret" in the value lets
            // the loop at the end find any printed header value.
            if (!sharedCookie.isNull())
                nativeCookie["Cookie"] = "sid=" + sharedCookie.toString().toStdString() + "-secret";
            net.setConfig(configFor(server.baseUrl(), nativeCookie));
        }
        if (hookCookie.isValid())
            NetUtil::addHeadMap = Json{{"Cookie", "sid=" + hookCookie.toString().toStdString() + "-secret"}};
        ConsoleCapture console;

        const auto outcome = finish(net.get(u"api/v1/reputations"_qs));

        QVERIFY(outcome.value);
        // Checked before constFirst, which needs a non-empty list.
        QCOMPARE(server.requests().size(), 1);
        const auto &request = server.requests().constFirst();
        QCOMPARE(request.hasHeader("Cookie"), wireCookie.isValid());
        if (wireCookie.isValid())
            QCOMPARE(request.header("Cookie"), "sid=" + wireCookie.toString().toUtf8() + "-secret");
        // With a hook the log opens with a marker and then the name of the added header, without
        // its value. Without a hook even the marker must be missing.
        if (hookCookie.isValid())
            QCOMPARE(console.lines().mid(0, 2), (QStringList{u"请求之前"_qs, u"HEADDD  Cookie"_qs}));
        else
            QVERIFY(!console.contains(u"请求之前"_qs));
        for (const QString &line : console.lines())
            QVERIFY2(!line.contains(u"secret"_qs), qPrintable(line)); // header values are never printed
    }

    void setConfigMergesAndTheLastOneWins()
    {
        ScriptedServer first;
        ScriptedServer second;
        NetUtil net(testOptions(first.baseUrl()));
        // Only this first config has X-Trace, so finding that header later shows that the second
        // config did not replace the whole header map.
        HttpConfig one = configFor(first.baseUrl(), Json{{"Cookie", "c1"}, {"userId", 7}});
        (*one.options.headers)["X-Trace"] = "on";
        net.setConfig(one);
        ConsoleCapture console;
        // configFor runs while the capture is active, which is why the expected lines begin with
        // "BASEURL!!". That line shows the ApiSettings address and not the second server's.
        net.setConfig(configFor(second.baseUrl(), Json{{"Cookie", "c2"}}));

        // The last line lists header names after the merge. userId from the first config is not
        // among them: of the native cookie object, only the Cookie key becomes a header.
        QCOMPARE(console.lines(), (QStringList{u"BASEURL!! "_qs + ApiSettings::baseAddress(), u"cookie---------"_qs,
                                               u"[Accept, version, X-Trace, Cookie]"_qs}));
        QVERIFY(finish(net.get(u"api/v1/reputations"_qs)).value);
        QVERIFY(first.requests().isEmpty());
        QCOMPARE(second.requests().size(), 1);
        const auto &request = second.requests().constFirst();
        QCOMPARE(request.header("Cookie"), "c2");
        QCOMPARE(request.header("X-Trace"), "on"); // headers merge by name
        QCOMPARE(net.options().baseUrl, second.baseUrl());
    }

    void aConfigWithoutCookieLeavesAValuelessEntry()
    {
        ScriptedServer server;
        NetUtil net(testOptions(server.baseUrl()));
        net.setConfig(configFor(server.baseUrl(), Json{{"Cookie", "c1"}}));
        // The keys are case-sensitive, so "cookie" counts as no cookie at all. The entry then
        // becomes null and the earlier c1 does not live on.
        net.setConfig(configFor(server.baseUrl(), Json{{"cookie", "lower-case key is another key"}}));

        QVERIFY(net.options().headers->contains("Cookie"));
        QVERIFY(net.options().headers->at("Cookie").is_null());
        QVERIFY(finish(net.get(u"a"_qs)).value);
        // The null entry stays in the options but is dropped when the request is sent.
        QVERIFY(!server.requests().constFirst().hasHeader("Cookie"));
    }

    void theSingletonSendsTheExactGet()
    {
        ScriptedServer server;
        server.setDefaultReply(answer(204, {}));
        // This must come before the first call of instance(), which builds the singleton from the
        // address in force at that moment.
        ApiSettings::setBaseAddress(server.address() + u"/"_qs); // the trailing "/" is dropped
        ConsoleCapture console;

        NetUtil &net = NetUtil::instance();
        QCOMPARE(&NetUtil::instance(), &net);
        // Building the singleton prints the address, so the capture above has to be in place
        // before the first instance() call too.
        QCOMPARE(console.lines().value(0), u"BASEURL!! "_qs + server.address());

        const auto outcome = finish(NetUtil::instance().get(u"api/v1/reputations"_qs, {{"user_id", 7}}));

        QVERIFY2(outcome.value, qPrintable(errorText(outcome.error)));
        QCOMPARE(outcome.value->statusCode, 204); // get does not judge the status
        QCOMPARE(server.requests().size(), 1);
        const auto &request = server.requests().constFirst();
        QCOMPARE(request.method, "GET");
        QCOMPARE(request.target, "/api/v1/reputations?user_id=7");
        QCOMPARE(request.header("Accept"), "application/json");
        QCOMPARE(request.header("version"), "1.0.0");
        QVERIFY(!request.hasHeader("Cookie"));
        // The default options name a content type, but a request without a body must not send it.
        QVERIFY(!request.hasHeader("Content-Type"));
        QVERIFY(request.body.isEmpty());
        // Debug is off after the reset, so no log block follows this line.
        QCOMPARE(console.lines().constLast(), u"相应之前"_qs);
    }

    void requestRPostsTheBodyAsJson()
    {
        ScriptedServer server;
        server.enqueue(answer(200, R"({"error":0,"message":"提交成功"})"));
        NetUtil net(testOptions(server.baseUrl()));

        // The content has blanks, non-ASCII characters and a line break, and the phone is empty,
        // to show that nothing is trimmed or dropped on the way out.
        const auto outcome = finish(
            net.requestR<Json>(Method::post, u"api/v1/suggestion"_qs, Json{{"content", " 多 行\n"}, {"phone", ""}}));

        QVERIFY(outcome.value);
        QCOMPARE(outcome.value->code, 0);
        QCOMPARE(outcome.value->msg, u"提交成功"_qs);
        const auto &request = server.requests().constFirst();
        QCOMPARE(request.method, "POST");
        QCOMPARE(request.target, "/api/v1/suggestion");
        QCOMPARE(request.header("Content-Type"), "application/json; charset=utf-8");
        // The characters go out as raw UTF-8, and the line break is escaped as \n inside the JSON
        // string.
        QCOMPARE(request.body, R"({"content":" 多 行\n","phone":""})");
    }

    void aJsonResponseTypeIsReadAsAMap()
    {
        ScriptedServer server;
        server.enqueue(answer(200, R"({"error":"7","message":"m","data":1,"extra":5,"user_type":3})"));
        NetUtil net(testOptions(server.baseUrl()));
        HttpConfig config = configFor(server.baseUrl(), Json::object());
        config.options.responseType = ResponseType::json;
        net.setConfig(config);

        const auto outcome = finish(net.requestR<Json>(Method::post, u"a"_qs));

        QVERIFY(outcome.value);
        // The text "7" still becomes the number 7, but extra and userType stay null although the
        // body holds 5 and 3. With the plain response type those two fields are filled from the
        // body.
        QCOMPARE(outcome.value->toString(),
                 uR"({"status":"200","code":7,"msg":"m","data":"1","extra":"null","userType":"null"})"_qs);
    }

    void theHttpLogPrintsBodiesIn512CharacterChunks_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QList<int>>("chunks");
        QTest::newRow("debug off") << false << QString(600, u'a') << QList<int>{};
        // An empty body gives no response line at all, not an empty one.
        QTest::newRow("empty body") << true << QString() << QList<int>{};
        QTest::newRow("512") << true << QString(512, u'a') << QList<int>{512};
        QTest::newRow("513") << true << QString(513, u'a') << QList<int>{512, 1};
        QTest::newRow("1300") << true << QString(1300, u'a') << QList<int>{512, 512, 276};
        // Each of these characters takes two UTF-16 units, so the QString is 1026 units long.
        // Chunks count whole characters, giving 512 and 1; counting units would give 512, 512 and
        // 2.
        QTest::newRow("513 characters beyond the BMP") << true << u"😀"_qs.repeated(513) << QList<int>{512, 1};
    }

    void theHttpLogPrintsBodiesIn512CharacterChunks()
    {
        QFETCH(bool, debug);
        QFETCH(QString, body);
        QFETCH(QList<int>, chunks);
        ScriptedServer server;
        server.enqueue(answer(200, body.toUtf8()));
        NetUtil net(testOptions(server.baseUrl()));
        // The log depends on this flag at the time of the call, so it is set before the request
        // starts.
        ApiSettings::setDebug(debug);
        ConsoleCapture console;

        QVERIFY(finish(net.get(u"api/v1/reputations"_qs, Json{{"user_id", 7}})).value);

        QStringList expected;
        if (debug) {
            // The heading, status and method form one console line with line breaks inside it, so
            // they are a single list entry. A GET without a body logs its request data as "null".
            expected << u"----------------Http Log----------------\n[statusCode]:   200\n[request   ]:   method: GET"_qs
                     << u"[reqdata   ]:   null"_qs;
            qsizetype start = 0;
            // Splitting works on whole code points, so start and size count characters and a
            // surrogate pair cannot be cut in two.
            const QList<uint> characters = body.toUcs4();
            for (const int size : chunks) {
                expected << u"[response  ]:   "_qs
                        + QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()) + start, size);
                start += size;
            }
        }
        QCOMPARE(console.lines().mid(1), expected); // after "相应之前"
    }

    void theHttpLogShowsTheRequestBody()
    {
        ScriptedServer server;
        server.enqueue(answer(200, R"({"error":0})"));
        NetUtil net(testOptions(server.baseUrl()));
        ApiSettings::setDebug(true);
        ConsoleCapture console;

        QVERIFY(finish(net.requestR<Json>(Method::post, u"a"_qs, Json{{"content", "c"}, {"phone", "p"}})).value);

        // The value function gives an empty string when a line is missing, so a short log fails
        // the check without reading past the list. Only the end is compared, because the entry
        // begins with the heading and status.
        QVERIFY(console.lines().value(1).endsWith(u"[request   ]:   method: POST"_qs));
        // The request body is logged in the unquoted map form, while the response line below shows
        // the received text unchanged.
        QCOMPARE(console.lines().value(2), u"[reqdata   ]:   {content: c, phone: p}"_qs);
        QCOMPARE(console.lines().value(3), uR"([response  ]:   {"error":0})"_qs);
    }

private:
    // Resetting addHeadMap makes the hook absent, which is not the same as an empty map: the tests
    // expect no marker line when there is no hook.
    static void resetShared()
    {
        NetUtil::addHeadMap.reset();
        ApiSettings::setDebug(false);
    }
};

QTEST_GUILESS_MAIN(TestNetUtil)
#include "tst_netutil.moc"
