/*
 * Pins down how the prestige entities read JSON and write it back. Reading is strict about kinds:
 * a wrong one throws a TypeError whose exact text is compared, while null and missing keys both
 * become absent fields. Writing is checked through dump(), so key order counts as well as values.
 * Each test parses its own literal with parsed() and shares no state with the others, so they can
 * run in any order.
 */
#include "common/async/Errors.h"
#include "common/json/Json.h"
#include "prestige/entity/PrestigeEntity.h"

#include <QObject>
#include <QTest>

#include <functional>

using namespace plivet;
using namespace plivet::prestige;

namespace {

// Ends the whole run on malformed text, so that a typo in a test literal is not mistaken for an
// error thrown by fromJson.
Json parsed(const char *text)
{
    auto json = parseJson(text);
    if (!json)
        qFatal("test JSON does not parse: %s", text);
    return *json;
}

// A full answer as the server sends it, in the server's key order.
constexpr auto kFullAnswer = R"({"error":0,"message":"ok","extra":null,"data":{)"
                             R"("introduce":[{"question":"Q","answer":"A"},{"question":"Q2","answer":null}],)"
                             R"("reputations":[)"
                             R"({"category":"摄影","expert_tags":[)"
                             R"({"tag_id":1,"tag_name":"构图","gray_badge":"g1","light_badge":"l1","level":0},)"
                             R"({"tag_id":2,"tag_name":"光影","gray_badge":"g2","light_badge":"l2","level":3}]},)"
                             R"({"category":"旅行","expert_tags":[]},)"
                             R"({"category":"美食"}]}})";

} // namespace

class TestPrestigeEntity : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row holds one offending value, placed as deep as its key normally sits, so the expected
    // message also shows that the error passes up through the outer entities unchanged.
    void wrongKindsAreTypeErrors_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");

        auto row = [](const char *name, const char *json, const char *expected) {
            QTest::newRow(name) << QString::fromUtf8(json) << QString::fromUtf8(expected);
        };
        // 2.0 is refused although its value is whole: the kind of the JSON number decides, not
        // whether it could be converted.
        row("level as float", R"({"data":{"reputations":[{"expert_tags":[{"level":2.0}]}]}})",
            R"("level" must be an integer, not a float)");
        row("level as text", R"({"data":{"reputations":[{"expert_tags":[{"level":"2"}]}]}})",
            R"("level" must be an integer, not a string)");
        row("tag_id as boolean", R"({"data":{"reputations":[{"expert_tags":[{"tag_id":true}]}]}})",
            R"("tag_id" must be an integer, not a boolean)");
        // 18446744073709551615 is 2^64 - 1. It is an integer, so the kind check does not apply,
        // but it exceeds the qint64 maximum of 2^63 - 1 and must be reported as out of range, not
        // wrapped to -1.
        row("tag_id beyond 64 bits", R"({"data":{"reputations":[{"expert_tags":[{"tag_id":18446744073709551615}]}]}})",
            R"("tag_id" is beyond the 64-bit integer range)");
        row("error as text", R"({"error":"0"})", R"("error" must be an integer, not a string)");
        row("message as number", R"({"message":5})", R"("message" must be a string, not an integer)");
        row("question as list", R"({"data":{"introduce":[{"question":["Q"]}]}})",
            R"("question" must be a string, not a list)");
        row("category as object", R"({"data":{"reputations":[{"category":{}}]}})",
            R"("category" must be a string, not an object)");
        // For "extra" nothing but null passes; an empty object and false are refused too, so
        // neither may be treated as if it were null.
        row("extra object", R"({"extra":{}})", R"("extra" must be null, not an object)");
        row("extra text", R"({"extra":"x"})", R"("extra" must be null, not a string)");
        row("extra false", R"({"extra":false})", R"("extra" must be null, not a boolean)");
        row("data as list", R"({"data":[]})", R"("data" must be an object, not a list)");
        row("introduce as object", R"({"data":{"introduce":{}}})", R"("introduce" must be a list, not an object)");
        row("expert_tags as object", R"({"data":{"reputations":[{"expert_tags":{"tag_id":1}}]}})",
            R"("expert_tags" must be a list, not an object)");
        // The index counts from 0: the empty object at [0] is valid, so the message has to name
        // [1].
        row("reputations element not an object", R"({"data":{"reputations":[{},1]}})",
            R"("reputations"[1] must be an object, not an integer)");
        row("null list element", R"({"data":{"introduce":[null]}})", R"("introduce"[0] must be an object, not null)");
        // At the top level there is no key to blame, so the message names the reader instead.
        row("envelope is a list", "[]", "PrestigeEntity.fromJson needs an object, not a list");
        row("envelope is null", "null", "PrestigeEntity.fromJson needs an object, not null");
    }

    void wrongKindsAreTypeErrors()
    {
        QFETCH(QString, json);
        QFETCH(QString, expected);
        const Json input = parsed(json.toUtf8().constData());
        try {
            (void)PrestigeEntity::fromJson(input);
            // Reached only when fromJson returns normally. An exception of another type is not
            // caught below and fails the test as well.
            QFAIL("fromJson accepted a value of the wrong kind");
        } catch (const TypeError &e) {
            QCOMPARE(e.message(), expected);
            QCOMPARE(e.toString(), u"TypeError: "_qs + expected);
        }
    }

    // Each entity refuses a non-object on its own, not only when reached from the envelope.
    void everyEntityNeedsAnObject_data()
    {
        // The reader itself is a column, which lets one test body run against four unrelated
        // types; each lambda discards the entity, since only the throw matters.
        QTest::addColumn<std::function<void(const Json &)>>("read");
        QTest::addColumn<QString>("reader");
        QTest::newRow("Data") << std::function<void(const Json &)>([](const Json &j) { (void)Data::fromJson(j); })
                              << u"Data"_qs;
        QTest::newRow("Reputations") << std::function<void(const Json &)>([](const Json &j) { (void)Reputations::fromJson(j); })
                                     << u"Reputations"_qs;
        QTest::newRow("ExpertTags") << std::function<void(const Json &)>([](const Json &j) { (void)ExpertTags::fromJson(j); })
                                    << u"ExpertTags"_qs;
        QTest::newRow("Introduce") << std::function<void(const Json &)>([](const Json &j) { (void)Introduce::fromJson(j); })
                                   << u"Introduce"_qs;
    }

    void everyEntityNeedsAnObject()
    {
        QFETCH(std::function<void(const Json &)>, read);
        QFETCH(QString, reader);
        for (const char *text : {"\"x\"", "2", "[]", "null"}) {
            try {
                read(parsed(text));
                QFAIL(qPrintable(u"accepted "_qs + QString::fromLatin1(text)));
            } catch (const TypeError &e) {
                // Only the start is compared, because the end of the message changes with the kind
                // of value passed in.
                QVERIFY2(e.message().startsWith(reader + u".fromJson needs an object"_qs), qPrintable(e.message()));
            }
        }
        read(Json::object()); // and accepts an empty object
    }

    // Covers both ways to be absent: "error" is null and "message" is not there at all. An object
    // whose keys are all null still counts as present, so data and the single tag exist.
    void nullAndMissingKeysGiveAbsentFields()
    {
        const auto entity = PrestigeEntity::fromJson(parsed(
            R"({"error":null,"extra":null,"data":{"introduce":null,"reputations":[{"category":null,"expert_tags":[{"level":null}]}]}})"));
        QVERIFY(!entity.error);
        QVERIFY(!entity.message);
        QVERIFY(entity.data);
        QVERIFY(!entity.data->introduce);
        const Reputations &category = entity.data->reputations->at(0);
        QVERIFY(!category.category);
        QCOMPARE(category.expertTags->size(), 1);
        // A tag read from {"level":null} equals a default-constructed one, so a null leaves no
        // trace in the entity.
        QCOMPARE(category.expertTags->at(0), ExpertTags{});
    }

    // Uses the two ends of qint64, -2^63 and 2^63 - 1, which must come through exactly; a detour
    // through double would round the upper one to 2^63. The level of -1 shows that negative values
    // are neither refused nor clamped.
    void integersKeepTheirFullRange()
    {
        const auto entity = PrestigeEntity::fromJson(parsed(R"({"error":-9223372036854775808,"data":{"reputations":[
            {"expert_tags":[{"tag_id":9223372036854775807,"level":-1}]}]}})"));
        QCOMPARE(*entity.error, std::numeric_limits<qint64>::min());
        const ExpertTags &tag = entity.data->reputations->at(0).expertTags->at(0);
        QCOMPARE(*tag.tagId, std::numeric_limits<qint64>::max());
        QCOMPARE(*tag.level, -1);
    }

    // An empty "data" object stays present and is written back as {}, without "introduce" or
    // "reputations" keys.
    void emptyPayloadKeepsListsAbsent()
    {
        const auto entity = PrestigeEntity::fromJson(parsed(R"({"error":0,"message":"ok","data":{}})"));
        QCOMPARE(entity.error, 0);
        QCOMPARE(entity.message, u"ok"_qs);
        QVERIFY(entity.data);
        QVERIFY(!entity.data->introduce);
        QVERIFY(!entity.data->reputations);
        QCOMPARE(entity.toJson().dump(), R"({"error":0,"message":"ok","extra":null,"data":{}})");
    }

    // The difference must survive writing: the empty list comes back as [], while the absent one
    // leaves its key out.
    void emptyListIsNotAnAbsentList()
    {
        const auto entity = PrestigeEntity::fromJson(parsed(R"({"data":{"reputations":[
            {"category":"a","expert_tags":[]},{"category":"b"}]}})"));
        const auto &categories = *entity.data->reputations;
        QVERIFY(categories[0].expertTags.has_value());
        QVERIFY(categories[0].expertTags->isEmpty());
        QVERIFY(!categories[1].expertTags.has_value());
        QCOMPARE(categories[0].toJson().dump(), R"({"category":"a","expert_tags":[]})");
        QCOMPARE(categories[1].toJson().dump(), R"({"category":"b"})");
    }

    // Absent scalars keep their key with a null value, unlike absent lists and absent data, whose
    // keys are dropped. The first line shows both: three nulls and no "data".
    void absentScalarsAreWrittenAsNull()
    {
        QCOMPARE(PrestigeEntity::fromJson(Json::object()).toJson().dump(), R"({"error":null,"message":null,"extra":null})");
        QCOMPARE(ExpertTags{}.toJson().dump(),
                 R"({"tag_id":null,"tag_name":null,"gray_badge":null,"light_badge":null,"level":null})");
        QCOMPARE(Introduce{}.toJson().dump(), R"({"question":null,"answer":null})");
    }

    void fullAnswerRoundTrips()
    {
        // The answer mixes the cases that are easy to lose on the way: a null "answer", an empty
        // "expert_tags" list, and a last category with no such key.
        const Json answer = parsed(kFullAnswer);
        const auto entity = PrestigeEntity::fromJson(answer);

        const auto &categories = *entity.data->reputations;
        QCOMPARE(categories.size(), 3);
        QCOMPARE(categories[0].category, u"摄影"_qs);
        QCOMPARE(categories[0].expertTags->at(1).tagName, u"光影"_qs);
        QCOMPARE(categories[0].expertTags->at(1).level, 3);
        QCOMPARE(entity.data->introduce->at(1).question, u"Q2"_qs);
        QVERIFY(!entity.data->introduce->at(1).answer);

        // Same keys in the same order, same values; the dump compares order as well.
        QCOMPARE(entity.toJson().dump(), answer.dump());
        // Compares the entities themselves after a second reading, so that writing and reading
        // again is shown to lose no field.
        QCOMPARE(PrestigeEntity::fromJson(entity.toJson()), entity);
    }

    // The input lists its keys in a different order at each level, for instance "level" first and
    // "tag_id" last. The output must follow the fixed order of toJson(), which also rules out
    // alphabetical sorting, since "data" would then come before "error".
    void toJsonUsesItsOwnKeyOrder()
    {
        const auto entity = PrestigeEntity::fromJson(parsed(
            R"({"data":{"reputations":[{"expert_tags":[{"level":1,"light_badge":"l","gray_badge":"g","tag_name":"n","tag_id":4}],"category":"c"}],)"
            R"("introduce":[{"answer":"A","question":"Q"}]},"message":"m","error":2})"));
        QCOMPARE(entity.toJson().dump(),
                 R"({"error":2,"message":"m","extra":null,"data":{"introduce":[{"question":"Q","answer":"A"}],)"
                 R"("reputations":[{"category":"c","expert_tags":[{"tag_id":4,"tag_name":"n","gray_badge":"g","light_badge":"l","level":1}]}]}})");
    }
};

// The entities need no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestPrestigeEntity)
#include "tst_prestige_entity.moc"
