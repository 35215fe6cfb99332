/*
 * Exercises the reputation request layers against a scripted HTTP server and checks what reaches
 * the caller. A data row queues one response, asks PrestigeRepository for the reputations, and
 * lets drain collect the stream's values, errors and end. Other tests look at the request as the
 * server logged it and at the identity of the layer objects. The tests share m_server, whose
 * address becomes the base address in initTestCase before the first request.
 */
#include "tests/prestige/ReputationApi.h"
#include "common/console/Console.h"
#include <plivet/ApiSettings.h>
#include "common/net/NetUtil.h"
#include "prestige/service/PrestigeRepository.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <thread>

using namespace plivet;
using namespace plivet::prestige;

namespace {

// Everything a one-shot stream delivered.
struct Delivered
{
    // An empty optional in this list is a delivered value without an entity, as for a 204; an
    // empty list means that no value came.
    QList<std::optional<PrestigeEntity>> values;
    QStringList errors;
    bool done = false;
};

// Listens and waits up to 10 seconds for the end. The callbacks share ownership of the result, so
// one that runs after a timeout still writes to live memory; the caller gets a copy.
Delivered drain(const ReputationStream &stream)
{
    auto delivered = std::make_shared<Delivered>();
    stream.listen([delivered](std::optional<PrestigeEntity> value) { delivered->values << std::move(value); },
                  [delivered](std::exception_ptr error) { delivered->errors << errorText(error); },
                  [delivered] { delivered->done = true; });
    // A timeout only warns here, so a test that depends on the end has to check done itself.
    if (!test::waitUntil([&] { return delivered->done; }, 10000))
        qWarning("the stream did not end");
    return *delivered;
}

constexpr auto kEnvelope = R"({"error":0,"message":"ok","data":{"introduce":[{"question":"Q","answer":"A"}],)"
                           R"("reputations":[{"category":"育儿","expert_tags":[{"tag_id":1,"tag_name":"n","level":2}]}]}})";

} // namespace

// The whole process talks to one server: its address is the module's base address before
// the gateway is first made, as a host sets it before it opens a page.
class TestPrestigeService : public QObject
{
    Q_OBJECT

    test::ScriptedServer m_server;

private Q_SLOTS:
    void initTestCase()
    {
        test::serveReputationApi(m_server);
        ApiSettings::setBaseAddress(m_server.address());
        QCOMPARE(NetUtil::instance().options().baseUrl, m_server.address() + u'/');
    }

    void answersBecomeOneValueOrOneError_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected"); // "entity: <toJson>", "absent" or "error: <text prefix>"

        // The expected text comes from parsing the same envelope directly, so this row compares
        // the delivered entity with fromJson rather than with hand-written JSON.
        QTest::newRow("200 envelope") << 200 << QByteArray(kEnvelope)
                                      << u"entity: "_qs + toQString(PrestigeEntity::fromJson(Json::parse(kEnvelope)).toJson().dump());
        QTest::newRow("200 {}") << 200 << QByteArray("{}")
                                << uR"(entity: {"error":null,"message":null,"extra":null})"_qs;
        // The same body that gives an entity under 200 gives an absent value here: the status
        // decides, not the body.
        QTest::newRow("201") << 201 << QByteArray(kEnvelope) << u"absent"_qs;
        QTest::newRow("204") << 204 << QByteArray() << u"absent"_qs;
        QTest::newRow("200 []") << 200 << QByteArray("[]") << u"error: TypeError: "_qs;
        QTest::newRow("200 not JSON") << 200 << QByteArray("<html>502</html>") << u"error: FormatException: "_qs;
        QTest::newRow("200 empty body") << 200 << QByteArray() << u"error: FormatException: "_qs;
        QTest::newRow("200 ill-typed level") << 200 << QByteArray(R"({"data":{"reputations":[{"expert_tags":[{"level":"2"}]}]}})")
                                             << u"error: TypeError: "_qs;
        QTest::newRow("404") << 404 << QByteArray(R"({"error":404})") << u"error: HttpException: 出现异常 "_qs;
        QTest::newRow("500") << 500 << QByteArray() << u"error: HttpException: 出现异常 "_qs;
    }
    void answersBecomeOneValueOrOneError()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // Queued before the call below, because getReputations sends its request at once and not
        // when someone listens.
        m_server.enqueue({status, body});

        const Delivered got = drain(PrestigeRepository::getInstance().getReputations(7));

        QVERIFY(got.done);
        QCOMPARE(got.values.size() + got.errors.size(), 1);
        if (expected.startsWith(u"error: "_qs)) {
            // mid(7) drops the leading "error: ", leaving for example "TypeError: " as the
            // required start of the delivered text.
            QVERIFY2(got.errors.value(0).startsWith(expected.mid(7)), qPrintable(got.errors.value(0)));
        } else if (expected == u"absent"_qs) {
            QCOMPARE(got.values.value(0), std::nullopt);
        } else {
            QVERIFY(got.values.value(0).has_value());
            QCOMPARE(u"entity: "_qs + toQString(got.values[0]->toJson().dump()), expected);
        }
    }

    void requestGoesOutBeforeAnyoneListens()
    {
        // The server's log grows through the whole run, so this test's requests are found by their
        // offset from here.
        const qsizetype before = m_server.requests().size();
        const ReputationStream first = PrestigeApiImpl::instance().getReputations(42);
        // The two calls enter at different layers and use different user ids, so each logged
        // target can be told apart.
        const ReputationStream second = PrestigeRemote::getInstance().getReputations(43);
        QVERIFY(test::waitUntil([&] { return m_server.requests().size() == before + 2; }));

        const dev::DevHttpRequest &request = m_server.requests()[before];
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/api/v1/reputations?user_id=42"));
        QCOMPARE(request.header("Accept"), QByteArray("application/json"));
        QCOMPARE(request.header("version"), QByteArray("1.0.0"));
        QCOMPARE(m_server.requests()[before + 1].target, QByteArray("/api/v1/reputations?user_id=43"));

        // The answers wait in the streams until someone listens.
        QCOMPARE(drain(first).values.value(0)->data->reputations->size(), 4);
        QCOMPARE(drain(second).values.size(), 1);
    }

    void layersAreSingleInstances()
    {
        PrestigeRepository &repository = PrestigeRepository::getInstance();
        QCOMPARE(&PrestigeRepository::getInstance(), &repository);
        QCOMPARE(repository.remote(), &PrestigeRemote::getInstance());
        QCOMPARE(repository.local(), &PresitigeLocal::getInstance());
        // One instance for the whole process: once made here, another thread gets the same ones.
        const void *api = &PrestigeApiImpl::instance();
        const void *localElsewhere = nullptr;
        const void *apiElsewhere = nullptr;
        // The join below ends the thread before the two pointers are read, so they need no lock.
        std::thread([&] {
            localElsewhere = &PresitigeLocal::getInstance();
            apiElsewhere = &PrestigeApiImpl::instance();
        }).join();
        QCOMPARE(localElsewhere, static_cast<const void *>(repository.local()));
        QCOMPARE(apiElsewhere, api);
    }
};

QTEST_GUILESS_MAIN(TestPrestigeService)
#include "tst_prestige_service.moc"
