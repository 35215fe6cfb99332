/*
 * Checks the binary channel format in both directions: values, method calls and reply envelopes
 * are encoded and read back, chosen messages are pinned byte for byte, and malformed bytes must
 * raise a FormatException. The _data functions fill rows that the test of the same name fetches
 * one at a time. Plain values go through both decodeChannelValue and the skipping ChannelReader,
 * which must accept the same input and fail with the same message. richValue supplies one mixed
 * value to the round trip, truncation and method call tests.
 */
#include "channel/ChannelCodec.h"
#include "channel/ChannelMessages.h"

#include <QTest>

#include <limits>

using namespace plivet;

// Test columns are stored through Qt's meta type system, which these lines tell about the two
// types. The macro has to stand outside any namespace, hence the qualified names.
Q_DECLARE_METATYPE(plivet::ChannelValue)
Q_DECLARE_METATYPE(plivet::ChannelValue::Type)

namespace {

// Wraps a null in the given number of lists: 0 gives null, 2 gives [[null]]. The innermost null
// does not count as a level.
ChannelValue nested(int levels)
{
    ChannelValue value;
    for (int i = 0; i < levels; ++i)
        value = ChannelValue::List{value};
    return value;
}

// Writes the bytes directly, so depths the codec refuses can be made without building a value.
// Each level is the list tag 0b and the count 01, with a null at the end: two levels are 0b 01 0b
// 01 00.
QByteArray nestedBytes(int levels)
{
    return QByteArray("\x0B\x01").repeated(levels) + QByteArray(1, '\0');
}

// An empty result means the bytes were accepted. Only FormatException is caught, so an exception
// of another type fails the test.
QString decodeFailure(QByteArrayView bytes)
{
    try {
        decodeChannelValue(bytes);
    } catch (const FormatException &e) {
        return e.message();
    }
    return {};
}

// The same check without building the value, as a reader that walks a large value uses it.
QString skipFailure(QByteArrayView bytes)
{
    try {
        ChannelReader reader(bytes);
        // skip() stops after one value, so expectEnd() is needed to refuse trailing bytes. Without
        // it, 00 00 would pass here while decodeChannelValue reports one unexpected byte.
        reader.skip();
        reader.expectEnd();
    } catch (const FormatException &e) {
        return e.message();
    }
    return {};
}

ChannelValue richValue()
{
    // The keys are of several kinds (text, integer, bool) and the values mix nested and packed
    // lists. The byte array needs its explicit size 2, because its first byte is zero and would
    // otherwise end it.
    return ChannelValue::Map{
        {u"scan"_qs, ChannelValue::List{ChannelValue::Map{{u"path"_qs, u"/p/一.jpg"_qs}, {u"size"_qs, std::int64_t(42)}}}},
        {7, ChannelValue::Int32List{1, -2}},
        {u"d"_qs, ChannelValue::DoubleList{0.5}},
        {u"b"_qs, QByteArray("\x00\xFF", 2)},
        {true, nullptr},
    };
}

} // namespace

class TestChannelCodec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripsEveryKind_data()
    {
        QTest::addColumn<ChannelValue>("value");
        QTest::addColumn<ChannelValue::Type>("type");
        const auto row = [](const char *name, ChannelValue v) { QTest::newRow(name) << v << v.type(); };
        row("null", {});
        row("true", true);
        row("false", false);
        row("int32 min", std::numeric_limits<std::int32_t>::min());
        row("int32 max", std::numeric_limits<std::int32_t>::max());
        row("int64 min", std::numeric_limits<std::int64_t>::min());
        // 5 would fit into 32 bits, but the kind is part of the value, so it must come back as a
        // 64-bit integer.
        row("int64 small stays int64", std::int64_t(5));
        row("double", 3.25);
        row("negative zero", -0.0);
        // A plain double comparison is false for two NaNs, so this row also requires
        // ChannelValue's == to treat them as equal.
        row("nan", std::numeric_limits<double>::quiet_NaN());
        row("infinity", -std::numeric_limits<double>::infinity());
        row("empty text", u""_qs);
        row("chinese and emoji", u"全部相片 😀"_qs);
        // QString::fromUtf8 drops a leading byte order mark, so a reader that relied on it alone
        // would lose this character.
        row("leading BOM kept", u"\uFEFFbom"_qs);
        // Lengths carry seven bits per byte, low bits first, with the top bit set when more
        // follow. 300 therefore takes two bytes, ac 02.
        row("text of 300 bytes", QString(300, u'x'));
        row("bytes", QByteArray("\x00\x01\xFF", 3));
        row("empty bytes", QByteArray());
        row("int32 list", ChannelValue::Int32List{0, -1, std::numeric_limits<std::int32_t>::max()});
        row("int64 list", ChannelValue::Int64List{std::numeric_limits<std::int64_t>::max(), -7});
        row("double list", ChannelValue::DoubleList{1.5, -0.0, 1e300});
        row("empty list", ChannelValue::List{});
        row("list of 200", ChannelValue::List(200, ChannelValue(u"a"_qs)));
        ChannelValue::List shortTexts; // far more distinct short texts than the reader keeps at hand
        // 389 is prime, so the first 389 texts are all different ("0", "139", "278", "28" and so
        // on). From i = 389 the sequence starts again at "0", which gives 111 repeats.
        for (int i = 0; i < 500; ++i)
            shortTexts.push_back(QString::number(i * 7919 % 389));
        row("repeated and colliding short texts", shortTexts);
        const QString longA = u"/storage/emulated/0/DCIM/Camera/IMG_20260101_000001.jpg"_qs;
        // The two paths differ in their last digit only. A reader that reused the previous text on
        // equal length alone would return the wrong one in the sequence A, A, B, A.
        const QString longB = u"/storage/emulated/0/DCIM/Camera/IMG_20260101_000002.jpg"_qs; // same length
        row("long texts repeated one after another",
            ChannelValue::List{longA, longA, longB, longA, ChannelValue::Map{{u"path"_qs, longB}, {u"realPath"_qs, longB}}});
        row("map keeps order and duplicates", ChannelValue::Map{{u"z"_qs, 1}, {u"a"_qs, 2}, {u"z"_qs, 3}});
        row("map with non-text keys", ChannelValue::Map{{1, u"one"_qs}, {nullptr, false}, {ChannelValue::List{}, 2.0}});
        row("nested mix", richValue());
        row("64 levels deep", nested(64));
    }

    void roundTripsEveryKind()
    {
        QFETCH(ChannelValue, value);
        QFETCH(ChannelValue::Type, type);
        const QByteArray bytes = encodeChannelValue(value);
        const ChannelValue back = decodeChannelValue(bytes);
        QCOMPARE(back.type(), type);
        QVERIFY2(back == value, qPrintable(back.toText()));
        // Encoding again compares the exact bytes, which catches differences that a numeric
        // comparison misses, such as the lost sign of -0.0.
        QCOMPARE(encodeChannelValue(back), bytes);
        QCOMPARE(skipFailure(bytes), QString());
        QCOMPARE(ChannelReader::typeOfTag(std::uint8_t(bytes[0])), std::optional(type));
    }

    // The documented bytes, pinned so the format cannot drift from the document.
    void writesTheDocumentedBytes_data()
    {
        QTest::addColumn<ChannelValue>("value");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("null") << ChannelValue() << QByteArray("00");
        QTest::newRow("int32 1") << ChannelValue(1) << QByteArray("0301000000");
        // Numbers are written low byte first, so -2 starts with fe. In the next row the bits of
        // 1.0, 3ff0000000000000, appear reversed in the same way.
        QTest::newRow("int64 -2") << ChannelValue(std::int64_t(-2)) << QByteArray("04feffffffffffffff");
        QTest::newRow("double 1.0") << ChannelValue(1.0) << QByteArray("05000000000000f03f");
        // The length counts UTF-8 bytes, not characters: é is one character but has length 02.
        QTest::newRow("text é") << ChannelValue(u"é"_qs) << QByteArray("0602c3a9");
        QTest::newRow("length 200") << ChannelValue(QByteArray(200, 'a')) << QByteArray("07c801") + QByteArray(200, 'a').toHex();
        // Read in order: 0c 01 is a map of one pair, 06 01 61 the key "a", 0b 02 a list of two,
        // then 01 for true and 02 for false.
        QTest::newRow("map") << ChannelValue(ChannelValue::Map{{u"a"_qs, ChannelValue::List{true, false}}})
                             << QByteArray("0c010601610b020102");
        // A packed list carries one tag and a count, then bare four-byte items without tags of
        // their own.
        QTest::newRow("int32 list") << ChannelValue(ChannelValue::Int32List{1, 2}) << QByteArray("08020100000002000000");
    }

    void writesTheDocumentedBytes()
    {
        QFETCH(ChannelValue, value);
        QFETCH(QByteArray, hex);
        QCOMPARE(encodeChannelValue(value).toHex(), hex);
    }

    void refusesMalformedInput_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // The error is a fragment that the message must contain, so a row gives the byte position
        // only where it matters.
        const auto row = [](const char *name, const QByteArray &hex, const char *error) {
            QTest::newRow(name) << QByteArray::fromHex(hex) << QString::fromUtf8(error);
        };
        row("empty input", "", "at byte 0: message ends too early");
        row("unknown tag", "0d", "at byte 0: unknown value tag 0x0d");
        row("unknown tag ff in a list", "0b01ff", "at byte 2: unknown value tag 0xff");
        row("int32 cut", "030102", "4-byte number is cut off");
        row("int64 cut", "0401020304050607", "8-byte number is cut off");
        row("double cut", "05", "8-byte number is cut off");
        row("text length cut", "0680", "text length is cut off");
        row("text shorter than its length", "060561", "text of 5 bytes does not fit into the 1 remaining bytes");
        // 80 00 spells length 0 in two bytes where 00 is enough. Refusing it leaves one valid
        // spelling for each length.
        row("length not shortest", "068000", "text length is not in its shortest form");
        row("length of six bytes", "06ffffffffff01", "text length is longer than five bytes");
        // Four bytes of seven set bits plus 0f give 4294967295, which is over the limit. With 07
        // as the last byte, as in the next row, the length is exactly 2147483647 and is refused
        // only because no bytes follow.
        row("length above 2^31-1", "06ffffffff0f", "text length is larger than 2147483647");
        row("huge text length", "06ffffffff07", "does not fit into the 0 remaining bytes");
        row("huge bytes length", "07ffffffff0700", "byte list of 2147483647 bytes does not fit");
        row("huge list count", "0bffffffff07", "list of 2147483647 items does not fit");
        row("huge map count", "0cffffffff070000", "map of 2147483647 items does not fit");
        // A pair needs at least two bytes, one for the key and one for the value, so two pairs
        // cannot fit into two bytes. Counting one byte per item would let this through.
        row("map count beyond pairs", "0c020000", "map of 2 items does not fit into the 2 remaining bytes");
        row("int32 list cut", "0802010000000200", "integer list of 2 items does not fit");
        row("int64 list huge", "09ffffffff07", "integer list of 2147483647 items does not fit");
        row("double list cut", "0a01000000", "double list of 1 items does not fit");
        row("list longer than the message", "0b0200", "list of 2 items does not fit into the 1 remaining bytes");
        // The count passes, since two bytes remain for two items. The failure comes later, at the
        // integer tag 03 with nothing after it.
        row("list item cut", "0b020003", "4-byte number is cut off");
        row("map value missing", "0c01060161", "message ends too early");
        row("trailing byte", "0000", "at byte 1: 1 unexpected bytes after the message");
        row("invalid utf-8", "0602c328", "text is not valid UTF-8");
        row("lone continuation byte", "060180", "text is not valid UTF-8");
        // e4 b8 begins a three-byte character, but the stated length ends after two.
        row("utf-8 cut inside a character", "0602e4b8", "text is not valid UTF-8");
        row("overlong utf-8", "0602c080", "text is not valid UTF-8");
        row("utf-16 surrogate in utf-8", "0603eda080", "text is not valid UTF-8");
        QTest::newRow("65 levels deep") << nestedBytes(65) << u"nest deeper than 64 levels"_qs;
        // Without the depth limit, a reader that calls itself for each level could run out of
        // stack here.
        QTest::newRow("100000 levels deep") << nestedBytes(100000) << u"nest deeper than 64 levels"_qs;
    }

    void refusesMalformedInput()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const QString message = decodeFailure(bytes);
        // An accepted input yields an empty string and so fails at this check.
        QVERIFY2(message.startsWith(u"Malformed channel message at byte "_qs), qPrintable(message));
        QVERIFY2(message.contains(error), qPrintable(message));
        QCOMPARE(skipFailure(bytes), message);
    }

    void everyTruncationFailsCleanly()
    {
        const QByteArray whole = encodeChannelValue(richValue());
        // Starts at the empty message and stops one byte short of the whole. No prefix can be
        // valid, because tags and counts come first and promise the bytes that are then cut off.
        for (qsizetype n = 0; n < whole.size(); ++n) {
            QVERIFY2(!decodeFailure(whole.first(n)).isEmpty(), qPrintable(u"prefix of %1 bytes"_qs.arg(n)));
            QCOMPARE(skipFailure(whole.first(n)), decodeFailure(whole.first(n)));
        }
    }

    void methodCallsRoundTrip()
    {
        const MethodCall call{u"scan_image_picker"_qs, richValue()};
        const QByteArray bytes = encodeMethodCall(call);
        // A call has no header of its own: the name comes first as an ordinary text value, tag 06
        // and length 0x11 for its 17 characters, and the arguments follow directly.
        QCOMPARE(bytes.first(19).toHex(), QByteArray("06117363616e5f696d6167655f7069636b6572"));
        const MethodCall back = decodeMethodCall(bytes);
        QCOMPARE(back.method, call.method);
        QVERIFY(back.arguments == call.arguments);
        QCOMPARE(encodeMethodCall({u"listen"_qs, {}}).toHex(), QByteArray("06066c697374656e00"));
    }

    void envelopesRoundTrip()
    {
        const ReplyEnvelope ok = decodeEnvelope(encodeEnvelope(ReplyEnvelope::success(u"x"_qs)));
        QVERIFY(!ok.isError);
        QCOMPARE(*ok.value.asString(), u"x"_qs);
        QCOMPARE(encodeEnvelope(ReplyEnvelope::success({})).toHex(), QByteArray("0000"));

        const auto error = ReplyEnvelope::error(u"E_IO"_qs, {}, ChannelValue::Map{{u"file"_qs, u"a.jpg"_qs}});
        const QByteArray bytes = encodeEnvelope(error);
        // 01 marks an error, followed by code, message and details as three values. The missing
        // message is written as 00, so the details keep their place.
        QCOMPARE(bytes.toHex(), QByteArray("010604455f494f000c01060466696c650605612e6a7067"));
        const ReplyEnvelope back = decodeEnvelope(bytes);
        QVERIFY(back.isError);
        QCOMPARE(back.code, u"E_IO"_qs);
        QVERIFY(back.message.isNull());
        QVERIFY(back.details == error.details);

        // An empty message stays an empty text, distinct from null.
        const ReplyEnvelope empty = decodeEnvelope(encodeEnvelope(ReplyEnvelope::error(u"c"_qs, u""_qs)));
        QVERIFY(!empty.message.isNull() && empty.message.isEmpty());
    }

    void errorEnvelopeBecomesPlatformException()
    {
        try {
            unwrapEnvelope(encodeEnvelope(ReplyEnvelope::error(u"denied"_qs, u"no access"_qs, u"DCIM"_qs)));
            // Reached only when unwrapEnvelope returns normally, so a missing exception cannot
            // pass unnoticed.
            QFAIL("no exception");
        } catch (const PlatformException &e) {
            QCOMPARE(e.code(), u"denied"_qs);
            QCOMPARE(e.message(), u"no access"_qs);
            QCOMPARE(e.details(), u"DCIM"_qs);
            QCOMPARE(e.toString(), u"PlatformException(denied, no access, DCIM)"_qs);
        }
        try {
            unwrapEnvelope(encodeEnvelope(ReplyEnvelope::error(u"c"_qs, u"m"_qs, ChannelValue::List{1, u"two"_qs})));
            QFAIL("no exception");
        } catch (const PlatformException &e) {
            // The exception carries its details as text: a list is printed in brackets, while the
            // plain text above appears without quotes.
            QCOMPARE(e.details(), u"[1, two]"_qs);
        }
    }

    void refusesMalformedMessages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("isCall");
        QTest::addColumn<QString>("error");
        const auto row = [](const char *name, const char *hex, bool isCall, const char *error) {
            QTest::newRow(name) << QByteArray::fromHex(hex) << isCall << QString::fromUtf8(error);
        };
        row("call name no text", "030100000000", true, "the method name is not a text");
        // Arguments cannot be omitted: a call without any still has to write a null, 00, after its
        // name. The same holds for the details in the last row.
        row("call without arguments", "060161", true, "message ends too early");
        row("call with trailing bytes", "0601610000", true, "1 unexpected bytes after the message");
        row("envelope kind 2", "0200", false, "unknown envelope kind");
        row("empty envelope", "", false, "message ends too early");
        row("success without value", "00", false, "message ends too early");
        row("error code no text", "01000000", false, "the error code is not a text");
        // After the code "c" comes the integer 1 where the message belongs. The rest is well
        // formed, so only the kind of the message is at fault.
        row("error message number", "010601630301000000", false, "the error message is neither a text nor null");
        row("error without details", "0106016300", false, "message ends too early");
    }

    void refusesMalformedMessages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, isCall);
        QFETCH(QString, error);
        try {
            if (isCall)
                decodeMethodCall(bytes);
            else
                decodeEnvelope(bytes);
            QFAIL("no exception");
        } catch (const FormatException &e) {
            QVERIFY2(e.message().contains(error), qPrintable(e.message()));
        }
    }

    void valueAccessors()
    {
        const ChannelValue map = ChannelValue::Map{{u"k"_qs, 1}, {2, 3}, {u"k"_qs, std::int64_t(9)}};
        QCOMPARE(map.value(u"k")->toInt64(), std::int64_t(9)); // the later duplicate, as a map built from the wire
        QVERIFY(!map.value(u"missing"));
        QVERIFY(!ChannelValue(u"k"_qs).value(u"k"));
        bool ok = true;
        // The text "7" is not converted: the result is 0 and ok turns false. ok starts as true so
        // that the change is visible.
        QCOMPARE(ChannelValue(u"7"_qs).toInt64(&ok), std::int64_t(0));
        QVERIFY(!ok);
        QCOMPARE(map.toText(), u"{k: 1, 2: 3, k: 9}"_qs);
        QVERIFY(ChannelValue(1) != ChannelValue(std::int64_t(1))); // kinds differ
    }
};

// The codec needs no window system, so this main creates only a core application.
QTEST_GUILESS_MAIN(TestChannelCodec)
#include "tst_channelcodec.moc"
