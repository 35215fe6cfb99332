/*
 * Sends requests through HttpClient, for the most part to a local ScriptedServer, and checks both
 * ends: the outcome the caller gets and the requests the server recorded. Options come from
 * optionsFor, whose base URL needs a server that already exists. Queued replies are served in
 * order, and a default reply covers the requests beyond them. finish runs a request to its end and
 * yields a value or an error, while watch returns at once so that a test can act while the request
 * is pending.
 */
#include "tests/support/ScriptedServer.h"
#include "tests/support/TaskOutcome.h"
#include "common/net/HttpClient.h"
#include "tests/support/TestSupport.h"

#include <QTcpServer>
#include <QTest>
#include <QTimer>

using namespace plivet;
using namespace std::chrono_literals;
using test::finish;
using test::ScriptedReply;
using test::ScriptedServer;

namespace {

// Returns a shared pointer because the client goes on reading the same object: a test may keep its
// copy and change a setting after the client is built.
std::shared_ptr<HttpOptions> optionsFor(const QString &baseUrl)
{
    auto options = std::make_shared<HttpOptions>();
    options->baseUrl = baseUrl;
    options->connectTimeout = 3000ms;
    options->receiveTimeout = 3000ms;
    return options;
}

// The given headers are added to those a new reply already has, so a test names only the extra
// ones, such as Location.
ScriptedReply answer(int status, QByteArray body = {}, dev::DevHeaders headers = {})
{
    ScriptedReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.headers += headers;
    return reply;
}

// As a default reply this lets the server record the request yet leaves it open, so only the
// client side can end it.
ScriptedReply silence()
{
    ScriptedReply reply;
    reply.held = true; // never released: never answered
    return reply;
}

} // namespace

class TestHttpClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void queryParametersArePercentEncoded_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("target");
        QTest::newRow("integer") << u"api/v1/reputations"_qs << QByteArray(R"({"user_id":7})")
                                 << QByteArray("/api/v1/reputations?user_id=7");
        // A blank becomes %20 and a literal plus becomes %2B, so a server that reads "+" as a
        // blank still gets the right text. The ü goes out as its two UTF-8 bytes, C3 BC.
        QTest::newRow("delimiters in a value") << u"p"_qs << QByteArray("{\"q\":\"a b&c=d+e/ü#?\"}")
                                               << QByteArray("/p?q=a%20b%26c%3Dd%2Be%2F%C3%BC%23%3F");
        // A null parameter is sent as the text "null", unlike a null header, which is left out.
        QTest::newRow("text forms") << u"p"_qs << QByteArray(R"({"flag":true,"none":null,"f":1.5,"n":-3})")
                                    << QByteArray("/p?flag=true&none=null&f=1.5&n=-3");
        QTest::newRow("key with a blank") << u"p"_qs << QByteArray(R"({"k y":"v"})") << QByteArray("/p?k%20y=v");
        // The path already holds a "?", so further parameters must be joined with "&".
        QTest::newRow("path with a query") << u"p?x=1"_qs << QByteArray(R"({"y":2})") << QByteArray("/p?x=1&y=2");
        // An empty object must not leave a bare "?" at the end of the target.
        QTest::newRow("no parameters") << u"p"_qs << QByteArray("{}") << QByteArray("/p");
    }

    void queryParametersArePercentEncoded()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, target);
        ScriptedServer server;
        HttpClient client(optionsFor(server.baseUrl()));

        // No reply is queued, so the default one answers. Checking the value first also ensures
        // that a request was recorded before constFirst reads the list.
        QVERIFY(finish(client.get(path, Json::parse(query.toStdString()))).value);

        QCOMPARE(server.requests().constFirst().target, target);
    }

    void headerValuesGoOutAsText()
    {
        ScriptedServer server;
        auto options = optionsFor(server.baseUrl());
        // Covers four conversions: a null drops the header, an array is joined with a comma and a
        // blank, a number becomes its decimal text, and text stays as it is.
        options->headers = Json{{"X-Null", nullptr}, {"X-List", {"a", "b"}}, {"X-Number", 3}, {"X-Text", "t"}};
        HttpClient client(options);

        QVERIFY(finish(client.get(u"p"_qs)).value);

        const auto &request = server.requests().constFirst();
        QVERIFY(!request.hasHeader("X-Null"));
        QCOMPARE(request.header("X-List"), "a, b");
        QCOMPARE(request.header("X-Number"), "3");
        QCOMPARE(request.header("X-Text"), "t");
    }

    // A line break would end the header early and turn the rest into a line of its own; blanks and
    // colons cannot be part of a header name. The values contain "secret" so that the test can
    // look for it in the error text.
    void unsafeHeadersAreRefusedBeforeSending_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("line break in a value") << u"Cookie"_qs << u"sid=1\r\nX-Evil: secret"_qs;
        QTest::newRow("bare line feed") << u"Cookie"_qs << u"sid=1\nsecret"_qs;
        QTest::newRow("blank in a name") << u"Bad Name"_qs << u"secret"_qs;
        QTest::newRow("colon in a name") << u"X-A:"_qs << u"secret"_qs;
    }

    void unsafeHeadersAreRefusedBeforeSending()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        ScriptedServer server;
        HttpClient client(optionsFor(server.baseUrl()));
        QStringList seen;
        // Only the error callback is set; the two empty ones leave the other stages alone.
        client.addInterceptor({{}, {}, [&seen](const ClientError &e) { seen << e.toString(); }});

        HttpOptions perRequest;
        perRequest.headers = Json{{name.toStdString(), value.toStdString()}};
        const auto outcome = finish(client.get(u"p"_qs, Json::object(), perRequest));

        const auto error = outcome.errorAs<ClientError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), ClientErrorKind::other);
        QVERIFY(!error->toString().contains(u"secret"_qs)); // values are never quoted
        // Comparing whole lists shows that the interceptor ran exactly once and saw the same error
        // as the caller.
        QCOMPARE(seen, QStringList{error->toString()});
        // The server shares this thread's event loop, so the loop must turn before an empty
        // request list proves that nothing was sent.
        processEventsBriefly();
        QVERIFY(server.requests().isEmpty());
    }

    void statusValidationDecides_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("acceptAll");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("299 by default") << 299 << false << true;
        QTest::newRow("404 by default") << 404 << false << false;
        QTest::newRow("500 by default") << 500 << false << false;
        QTest::newRow("404 by a validator that accepts all") << 404 << true << true;
    }

    void statusValidationDecides()
    {
        QFETCH(int, status);
        QFETCH(bool, acceptAll);
        QFETCH(bool, accepted);
        ScriptedServer server;
        server.enqueue(answer(status, "body"));
        auto options = optionsFor(server.baseUrl());
        if (acceptAll)
            options->validateStatus = [](int) { return true; };
        HttpClient client(options);

        const auto outcome = finish(client.get(u"p"_qs));

        // The response comes from the value or from the error, so the checks below cover both. A
        // rejected status must still deliver its status code, body and request.
        const HttpResponse *response = outcome.value ? &*outcome.value : nullptr;
        const auto error = outcome.errorAs<ClientError>();
        QCOMPARE(bool(outcome.value), accepted);
        if (!accepted) {
            QVERIFY(error);
            QCOMPARE(error->kind(), ClientErrorKind::response);
            response = error->response();
        }
        QVERIFY(response);
        QCOMPARE(response->statusCode, status);
        QCOMPARE(response->text(), u"body"_qs);
        QCOMPARE(response->request.url.path(), u"/p"_qs);
    }

    void redirectsAreFollowedOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("follow");
        QTest::newRow("follow") << true;
        QTest::newRow("do not follow") << false;
    }

    void redirectsAreFollowedOnlyWhenAsked()
    {
        QFETCH(bool, follow);
        ScriptedServer server;
        // The redirect answers the first request and the 200 the second. When redirects are not
        // followed, the second reply stays in the queue.
        server.enqueue(answer(302, {}, {{"Location", server.address().toUtf8() + "/moved"}}));
        server.enqueue(answer(200, "here"));
        auto options = optionsFor(server.baseUrl());
        options->followRedirects = follow;
        HttpClient client(options);

        const auto outcome = finish(client.get(u"old"_qs));

        if (follow) {
            QVERIFY(outcome.value);
            QCOMPARE(outcome.value->text(), u"here"_qs);
            QCOMPARE(server.requests().size(), 2);
            QCOMPARE(server.requests().at(1).target, "/moved");
        } else {
            // An unfollowed 302 fails the default status check, so it arrives as an error that
            // carries the response.
            const auto error = outcome.errorAs<ClientError>();
            QVERIFY(error);
            QCOMPARE(error->response()->statusCode, 302);
            QCOMPARE(server.requests().size(), 1);
        }
    }

    void aCancelledTokenEndsTheRequest_data()
    {
        QTest::addColumn<bool>("beforeSending");
        QTest::newRow("before sending") << true;
        QTest::newRow("while waiting") << false;
    }

    void aCancelledTokenEndsTheRequest()
    {
        QFETCH(bool, beforeSending);
        ScriptedServer server;
        server.setDefaultReply(silence());
        auto options = optionsFor(server.baseUrl());
        options->receiveTimeout = 60000ms; // only the token may end it
        HttpClient client(options);
        CancelToken token;
        // While waiting: cancelled once the server holds the request, however long it took to come.
        QTimer arrival;
        // The lambda uses server and token by reference. The timer is declared after both and so
        // is destroyed first, which keeps it from firing once they are gone.
        connect(&arrival, &QTimer::timeout, this, [&] {
            if (!server.requests().isEmpty()) {
                arrival.stop();
                token.cancel(u"page closed"_qs);
            }
        });
        // A token cancelled before the call must keep the request off the wire, hence 0 recorded
        // requests. The timer instead cancels after arrival, hence 1.
        if (beforeSending)
            token.cancel(u"page closed"_qs);
        else
            arrival.start(5);

        const auto outcome = finish(client.get(u"p"_qs, Json::object(), {}, token));

        const auto error = outcome.errorAs<ClientError>();
        QVERIFY(error);
        QCOMPARE(error->kind(), ClientErrorKind::cancelled);
        QCOMPARE(error->message(), u"the request was cancelled: page closed"_qs);
        QCOMPARE(server.requests().size(), beforeSending ? 0 : 1);
    }

    void aRefusedConnectionIsAnotherFailure()
    {
        // Listening without a port number lets the system pick a free one. The probe closes at the
        // end of the block, so nothing listens there and the connection is refused instead of
        // timing out.
        quint16 closedPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            closedPort = probe.serverPort();
        }
        HttpClient client(optionsFor(u"http://127.0.0.1:%1/"_qs.arg(closedPort)));

        const auto error = finish(client.get(u"p"_qs)).errorAs<ClientError>();

        QVERIFY(error);
        QCOMPARE(error->kind(), ClientErrorKind::other);
        QVERIFY(error->request());
        QVERIFY(!error->response());
    }

    void changesToTheSharedOptionsApplyToLaterRequests()
    {
        ScriptedServer first;
        ScriptedServer second;
        auto options = optionsFor(first.baseUrl());
        HttpClient client(options);
        QVERIFY(finish(client.get(u"p"_qs)).value);

        // The client was built with the first address, so the second server is reached only if
        // options are read anew for the request.
        options->baseUrl = second.baseUrl();
        options->headers = Json{{"Cookie", "c"}};
        QVERIFY(finish(client.get(u"p"_qs)).value);

        QCOMPARE(first.requests().size(), 1);
        QCOMPARE(second.requests().size(), 1);
        QCOMPARE(second.requests().constFirst().header("Cookie"), "c");
    }

    void aClientDestroyedMidRequestEndsIt()
    {
        ScriptedServer server;
        server.setDefaultReply(silence());
        auto *client = new HttpClient(optionsFor(server.baseUrl()));
        const auto outcome = test::watch(client->get(u"p"_qs));
        // Deleting the client before the request arrives would test a different case, so wait
        // until the server holds it.
        QVERIFY(test::waitUntil([&] { return !server.requests().isEmpty(); }));

        delete client;
        // The outcome is held apart from the client, so it can still be filled in after the
        // deletion. The pending task must finish with an error and not hang.
        QVERIFY(test::waitUntil([&] { return outcome->done; }));

        const auto error = outcome->errorAs<ClientError>();
        QVERIFY(error);
        QCOMPARE(error->message(), u"the HTTP client was closed"_qs);
    }

private:
    // The condition is never true, so waitUntil keeps the event loop running until its limit of 50
    // is used up.
    static void processEventsBriefly() { test::waitUntil([] { return false; }, 50); }
};

// Supplies a main with an event loop but no GUI. The .moc include below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_httpclient.moc"
