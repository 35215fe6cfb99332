/*
 * Drives the scan, page and camera calls over a fake native side and compares what comes out with
 * expected maps, items and error texts. Most tests are table driven: a _data function fills rows,
 * and the function of the same name fetches one row, builds a FakeNative with fixed reply bytes
 * and runs the call through finish() to get a value or an error. The page tests skip the channel
 * and hand values or encoded bytes straight to toScanAnswer and readScanAnswer. Towards the end
 * come hosts that overwrite their reply buffer after answering, and a default messenger that has
 * to be cleared again before its FakeNative goes.
 */
#include "tests/support/TaskOutcome.h"

#include "channel/ChannelCodec.h"
#include "channel/ChannelMessages.h"
#include "channel/InProcessMessenger.h"
#include "plugin/ScanImageConversion.h"
#include "plugin/ScanPageReading.h"
#include "plugin/ScanImagePlugn.h"
#include "plugin/VessikPlivetPlugin.h"

#include <QTest>

#include <algorithm>

using namespace plivet;
using namespace plivet::test;

// QTest::addColumn and QFETCH carry row values by meta type, so the column types that Qt does not
// know by itself are declared here.
Q_DECLARE_METATYPE(plivet::ChannelValue)
Q_DECLARE_METATYPE(plivet::ScanImageMap)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(plivet::ScanImageItem)

namespace {

using Map = ChannelValue::Map;
using List = ChannelValue::List;

// A QString form of the key, so that it can serve as a key both in a channel map and in a
// ScanImageMap.
const QString kAll = QString(kAllImagesKey);

// One picture as the native side would send it, with all three fields present. Rows that need a
// missing or null field write out their Map instead.
ChannelValue picture(const char *path, std::int64_t size, const char *realPath)
{
    return Map{{u"path"_qs, path}, {u"size"_qs, size}, {u"realPath"_qs, realPath}};
}

// The parameters follow the order of picture(), so that a sent picture and its expected item read
// alike in a row. An empty optional stands for a field that is absent, which differs from an empty
// text.
ScanImageItem item(std::optional<QString> path, std::optional<std::int64_t> size, std::optional<QString> realPath)
{
    // The struct takes realPath before size, so the last two arguments change places here.
    return ScanImageItem{std::move(path), std::move(realPath), size};
}

// Entries are inserted one by one in the order written, so the order of keys in a row is the order
// the result is compared with.
ScanImageMap scanMap(std::initializer_list<std::pair<QString, ScanImageMap::Items>> entries)
{
    ScanImageMap map;
    for (const auto &[key, items] : entries)
        map.insert(key, items);
    return map;
}

// A native side that answers every call on the plugin channel with the same reply bytes.
struct FakeNative
{
    // Has to stay declared before module, which is initialised with a pointer to this link's
    // module side.
    InProcessMessenger link;
    // One line for each call received, the method name and its arguments as text, such as
    // "scan_image_picker null".
    QStringList methods;
    MethodChannel module{QString::fromLatin1(VessikPlivetPlugin::kChannelName), &link.moduleSide()};

    // The handler keeps the this pointer, so the object must stay where it was built for as long
    // as the link can deliver calls.
    explicit FakeNative(const QByteArray &reply)
    {
        link.hostSide().setMessageHandler(module.name(), [this, reply](const QByteArray &message,
                                                                       const BinaryMessenger::ReplyCallback &answer) {
            // The call is decoded and logged before the answer goes out, so methods is already
            // filled when the caller sees its reply. The reply bytes are passed on unread, which
            // lets a test send malformed bytes, or empty ones for a method that is not
            // implemented.
            const MethodCall call = decodeMethodCall(message);
            methods << call.method + u' ' + call.arguments.toText();
            answer(reply);
        });
    }
    static QByteArray success(const ChannelValue &value) { return encodeEnvelope(ReplyEnvelope::success(value)); }
};

// A host's own link that answers the scan with QByteArray::fromRawData over its own buffer
// and writes the next answer into that buffer as soon as the reply call returns.
class RawBufferHost : public BinaryMessenger
{
public:
    RawBufferHost(QByteArray first, QByteArray next) : m_buffer(std::move(first)), m_next(std::move(next))
    {
        // The argument may still share its storage with the caller's array. Without this, the
        // later data() call would detach and write into fresh memory, and the raw view handed out
        // before would never see the change.
        m_buffer.detach();
    }

    // The answer is queued, so it comes from the event loop after send() has returned. With
    // m_context as its receiver, a queued answer is dropped if this host is destroyed first.
    void send(const QString &, const QByteArray &, ReplyCallback onReply) override
    {
        QMetaObject::invokeMethod(
            &m_context, [this, onReply] {
                // fromRawData copies nothing: the receiver looks straight into m_buffer until it
                // makes a copy of its own.
                onReply(QByteArray::fromRawData(m_buffer.constData(), m_buffer.size()));
                // Writes in place, so m_next must not be longer than m_buffer; the test compares
                // both sizes before it builds the host.
                std::copy(m_next.cbegin(), m_next.cend(), m_buffer.data()); // the buffer is the host's again
            },
            Qt::QueuedConnection);
    }
    // Calls towards this side play no part in the test, so a handler is taken and dropped.
    void setMessageHandler(const QString &, MessageHandler) override {}

private:
    QObject m_context;
    QByteArray m_buffer;
    QByteArray m_next;
};

} // namespace

class TestScanImagePlugn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a well-formed reply with the map it must become. Order matters on both sides,
    // for directories as well as for the pictures in them.
    void convertsTheScanReply_data()
    {
        QTest::addColumn<ChannelValue>("reply");
        QTest::addColumn<ScanImageMap>("expected");
        QTest::newRow("empty map") << ChannelValue(Map{}) << ScanImageMap();
        QTest::newRow("empty directory keeps its list") << ChannelValue(Map{{u"Empty"_qs, List{}}})
                                                        << scanMap({{u"Empty"_qs, {}}});
        // Zoo before Alpha and /z2 before /z1 would both change places if anything sorted them.
        // The empty path in Alpha must come out as an empty text, not as an absent one.
        QTest::newRow("directory and picture order as delivered")
            << ChannelValue(Map{{u"Zoo"_qs, List{picture("/z2", 2, "/r/z2"), picture("/z1", 1, "/r/z1")}},
                                {u"IsVessikAlbumAllImages"_qs, List{picture("/a", 3, "/r/a")}},
                                {u"Alpha"_qs, List{picture("", 4, "/r/b")}}})
            << scanMap({{u"Zoo"_qs, {item(u"/z2"_qs, 2, u"/r/z2"_qs), item(u"/z1"_qs, 1, u"/r/z1"_qs)}},
                        {u"IsVessikAlbumAllImages"_qs, {item(u"/a"_qs, 3, u"/r/a"_qs)}},
                        {u"Alpha"_qs, {item(u""_qs, 4, u"/r/b"_qs)}}});
        // Inside a picture, unknown keys and even a key that is not a text are skipped. A
        // directory key that is not a text gets the whole reply refused, as a row of the next
        // table shows.
        QTest::newRow("missing and null fields stay absent, other keys are ignored")
            << ChannelValue(Map{{u"D"_qs, List{Map{{u"realPath"_qs, u"/r"_qs}},
                                               Map{{u"path"_qs, nullptr}, {u"size"_qs, nullptr}, {u"extra"_qs, 1.5},
                                                   {7, u"non-text key"_qs}},
                                               Map{}}}})
            << scanMap({{u"D"_qs, {item({}, {}, u"/r"_qs), item({}, {}, {}), item({}, {}, {})}}});
        // The plain 5 travels as a 32-bit integer, while 1 << 40 needs 64 bits; both must end in
        // the same 64-bit size.
        QTest::newRow("size of either integer width")
            << ChannelValue(Map{{u"D"_qs, List{Map{{u"size"_qs, 5}}, Map{{u"size"_qs, std::int64_t(1) << 40}}}}})
            << scanMap({{u"D"_qs, {item({}, 5, {}), item({}, std::int64_t(1) << 40, {})}}});
        // A comes with one picture, then B, then A again with none. The result is A, B, with A
        // empty: the later list replaces the earlier one instead of being joined to it.
        QTest::newRow("repeated directory keeps its first place and its last list")
            << ChannelValue(Map{{u"A"_qs, List{Map{}}}, {u"B"_qs, List{}}, {u"A"_qs, List{}}})
            << scanMap({{u"A"_qs, {}}, {u"B"_qs, {}}});
    }

    // Sends each reply through the channel and also converts the same value directly; both ways
    // must give the same map.
    void convertsTheScanReply()
    {
        QFETCH(ChannelValue, reply);
        QFETCH(ScanImageMap, expected);
        FakeNative native(FakeNative::success(reply));
        int reading = 0;
        const auto outcome = finish(ScanImagePlugn::scanImages(native.module, [&] { ++reading; }));
        QVERIFY2(!outcome.error, qPrintable(errorText(outcome.error)));
        QCOMPARE(reading, 1); // told once, when the reply arrived
        QCOMPARE(native.methods, QStringList{u"scan_image_picker null"_qs});
        // Compared ahead of the whole map because QCOMPARE reports where two key lists differ,
        // while the QVERIFY below could only say that the maps are unequal.
        QCOMPARE(outcome.value->keys(), expected.keys());
        QVERIFY(*outcome.value == expected);
        QVERIFY(toScanImageMap(reply) == expected);
    }

    // Each row gives the full error text, since the text tells a reader which directory, picture
    // and field was wrong. The first three rows are built by hand because there the reply itself
    // or a directory key is at fault, not a directory's value.
    void refusesScanRepliesOfTheWrongShape_data()
    {
        QTest::addColumn<ChannelValue>("reply");
        QTest::addColumn<QString>("error");
        const ChannelValue good = picture("/p", 1, "/r");
        const auto row = [&](const char *name, const ChannelValue &bad, const char *error) {
            // A good directory first: no partial result may come out.
            QTest::newRow(name) << ChannelValue(Map{{u"Good"_qs, List{good}}, {u"Bad"_qs, bad}}) << QString::fromUtf8(error);
        };
        QTest::newRow("null reply") << ChannelValue() << u"TypeError: Scan reply: the native side answered null"_qs;
        QTest::newRow("list reply") << ChannelValue(List{}) << u"TypeError: Scan reply: the reply is list, not a map"_qs;
        QTest::newRow("key not a text") << ChannelValue(Map{{1, List{}}})
                                        << u"TypeError: Scan reply: a directory key is int32, not a text"_qs;
        row("value not a list", Map{}, "TypeError: Scan reply: directory \"Bad\" holds map, not a list");
        row("value is null", nullptr, "TypeError: Scan reply: directory \"Bad\" holds null, not a list");
        // Pictures are counted from 0, so the text that follows one good picture is reported as
        // picture 1.
        row("element not a map", List{good, u"/p"_qs}, "TypeError: Scan reply: picture 1 in directory \"Bad\" is text, not a map");
        row("element null", List{nullptr}, "TypeError: Scan reply: picture 0 in directory \"Bad\" is null, not a map");
        row("path not a text", List{Map{{u"path"_qs, 3}}},
            "TypeError: Scan reply: \"path\" of picture 0 in directory \"Bad\" is int32, not a text");
        row("realPath not a text", List{Map{{u"realPath"_qs, true}}},
            "TypeError: Scan reply: \"realPath\" of picture 0 in directory \"Bad\" is bool, not a text");
        row("size a text", List{Map{{u"size"_qs, u"12"_qs}}},
            "TypeError: Scan reply: \"size\" of picture 0 in directory \"Bad\" is text, not an integer");
        // Even a double with a whole value is refused: 12.0 is not turned into 12.
        row("size a double", List{Map{{u"size"_qs, 12.0}}},
            "TypeError: Scan reply: \"size\" of picture 0 in directory \"Bad\" is double, not an integer");
    }

    void refusesScanRepliesOfTheWrongShape()
    {
        QFETCH(ChannelValue, reply);
        QFETCH(QString, error);
        FakeNative native(FakeNative::success(reply));
        const auto outcome = finish(ScanImagePlugn::scanImages(native.module));
        // An error alone is not enough: the Good directory read before the fault must not come out
        // as a value either.
        QVERIFY(outcome.done && !outcome.value);
        QVERIFY(errorOf<TypeError>(outcome.error));
        QCOMPARE(errorText(outcome.error), error);
    }

    // The reply is read in one pass over its bytes; bytes that are no value at all still outrank
    // a wrong type met before them, as when the whole value was decoded first.
    void refusesScanBytesThatAreNoValue_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("error");
        // Holds a wrong type first, an integer where a list belongs, and ends with an empty list.
        // Cutting the last byte therefore takes away that list's length, and adding a byte leaves
        // one too many after a complete value.
        const QByteArray wrongType = encodeChannelValue(Map{{u"Bad"_qs, 1}, {u"Later"_qs, List{}}});
        QTest::newRow("cut after a wrong type") << wrongType.chopped(1) << u"list length is cut off"_qs;
        QTest::newRow("trailing bytes after a wrong type") << wrongType + '\0' << u"1 unexpected bytes after the message"_qs;
        QTest::newRow("unknown tag where a path should be")
            << QByteArray::fromHex("0c01" "060144" /* {"D": */ "0b01" "0c01" /* [{ */ "060470617468" /* "path": */ "20")
            << u"unknown value tag 0x20"_qs;
        // The replacement is as long as "xx", so the lengths in the encoding still fit and only
        // the text is bad: 0xc3 opens a two-byte sequence that 0x28 cannot continue. The key would
        // be ignored, yet its bytes are still checked.
        QTest::newRow("bad UTF-8 in an ignored key")
            << encodeChannelValue(Map{{u"D"_qs, List{Map{{u"xx"_qs, 1}}}}}).replace("xx", "\xc3\x28")
            << u"text is not valid UTF-8"_qs;
    }

    void refusesScanBytesThatAreNoValue()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, error);
        FakeNative native(QByteArray(1, '\0') + reply); // a success envelope around the bytes
        const auto outcome = finish(ScanImagePlugn::scanImages(native.module));
        // The kind of error is the point here: a FormatException must come out even in the rows
        // where a TypeError could have been raised earlier in the bytes.
        QVERIFY(errorOf<FormatException>(outcome.error));
        QVERIFY2(errorText(outcome.error).contains(error), qPrintable(errorText(outcome.error)));
    }

    // Covers replies that hold one page of a scan, a flat list of pictures that each may name a
    // folder, and the point where such a reply is told apart from a whole list.
    void readsScanPages_data()
    {
        QTest::addColumn<ChannelValue>("reply");
        QTest::addColumn<QStringList>("keys");       // with "|" and the realPaths of each list
        QTest::addColumn<QString>("error");          // a part of the failure's text; empty: none
        // Builds a page that is complete unless a row says otherwise: more is false and the scan
        // has a name.
        const auto page = [](List pictures, ChannelValue more = false, ChannelValue scan = "s") {
            return ChannelValue(Map{{u"scanPage"_qs, Map{{u"scan"_qs, scan}, {u"pictures"_qs, pictures}, {u"more"_qs, more}}}});
        };
        // Sends no realPath, so the result has to take it from path. Without a second argument,
        // dir is null and the picture belongs to no folder.
        const auto at = [](const char *path, ChannelValue dir = {}) {
            return ChannelValue(Map{{u"path"_qs, path}, {u"dir"_qs, dir}});
        };
        // The all-pictures list gets /a, /b, /c and /d. Camera is created by /a and later also
        // takes /d, Screens is created by /c, and /b goes into no folder.
        QTest::newRow("folders where their first picture comes, realPath from path")
            << page({at("/a", "Camera"), at("/b"), at("/c", "Screens"), at("/d", "Camera")})
            << QStringList{u"IsVessikAlbumAllImages|/a,/b,/c,/d"_qs, u"Camera|/a,/d"_qs, u"Screens|/c"_qs} << QString();
        QTest::newRow("a realPath of its own")
            << page({Map{{u"path"_qs, ""}, {u"realPath"_qs, "/r"}}}) << QStringList{u"IsVessikAlbumAllImages|/r"_qs} << QString();
        // A folder with this name would collide with the list of all pictures, so /a must appear
        // there once and not twice.
        QTest::newRow("the all-pictures name is no folder")
            << page({at("/a", "IsVessikAlbumAllImages")}) << QStringList{u"IsVessikAlbumAllImages|/a"_qs} << QString();
        // The key alone does not make a page. With a list as its value, scanPage is an ordinary
        // directory, and the answer must not be marked as paged.
        QTest::newRow("a whole list with a directory called scanPage")
            << ChannelValue(Map{{u"scanPage"_qs, List{}}}) << QStringList{u"scanPage|"_qs} << QString();
        QTest::newRow("no pictures") << ChannelValue(Map{{u"scanPage"_qs, Map{{u"more"_qs, false}}}}) << QStringList()
                                     << u"it has no \"pictures\""_qs;
        // If more pictures are to follow, the page has to name its scan; a page without more may
        // leave the name out, as the pages in pagesKeepEveryField do.
        QTest::newRow("more without a scan name")
            << ChannelValue(Map{{u"scanPage"_qs, Map{{u"pictures"_qs, List{}}, {u"more"_qs, true}}}}) << QStringList()
            << u"names no \"scan\""_qs;
        QTest::newRow("pictures no list") << ChannelValue(Map{{u"scanPage"_qs, Map{{u"pictures"_qs, Map{}}}}})
                                          << QStringList() << u"\"pictures\" is map"_qs;
        QTest::newRow("a picture no map") << page({"/a"}) << QStringList() << u"picture 0 is text"_qs;
        QTest::newRow("dir no text") << page({at("/a", 3)}) << QStringList() << u"\"dir\" of picture 0"_qs;
        QTest::newRow("more no boolean") << page({}, 1) << QStringList() << u"\"more\" is"_qs;
    }

    void readsScanPages()
    {
        QFETCH(ChannelValue, reply);
        QFETCH(QStringList, keys);
        QFETCH(QString, error);
        try {
            const ScanAnswer answer = toScanAnswer(reply);
            // Reaching this line means that nothing was thrown, so a row that expects an error
            // fails here. It also keeps rows with an empty keys list away from keys.first() below.
            QVERIFY2(error.isEmpty(), "refused nothing");
            QStringList lists;
            for (const auto &entry : answer.images) {
                QStringList paths;
                for (const ScanImageItem &item : entry.items)
                    paths << item.realPath.value_or(u"<absent>"_qs);
                lists << entry.key + u'|' + paths.join(u',');
            }
            QCOMPARE(lists, keys);
            // Among the rows that succeed, the one whose first key is scanPage is the whole list,
            // so paged must be false there and true for the others.
            QCOMPARE(answer.paged, !keys.first().startsWith(u"scanPage"));
        } catch (const TypeError &refused) {
            QVERIFY2(!error.isEmpty() && refused.message().contains(error), qPrintable(refused.message()));
        }
    }

    void pagesKeepEveryField_data()
    {
        QTest::addColumn<ChannelValue>("sent");
        QTest::addColumn<ScanImageItem>("kept");
        // Each 長 takes 3 bytes in UTF-8, so with the 8 bytes of the prefix this path comes to 908
        // bytes.
        const QString longPath = u"/相册/"_qs + QString(300, u'長'); // far over 255 bytes of UTF-8
        // The leading slash counts too, giving 254 and 255 bytes, the two largest lengths that a
        // single byte can express.
        const QString bytes254 = u'/' + QString(253, u'e');
        const QString bytes255 = u'/' + QString(254, u'e');
        const std::int64_t large = std::int64_t(1) << 40;
        QTest::newRow("path and size") << ChannelValue(Map{{u"path"_qs, "/a"}, {u"size"_qs, 5}}) << item(u"/a"_qs, 5, u"/a"_qs);
        QTest::newRow("a long path in two scripts, a 64-bit size")
            << ChannelValue(Map{{u"path"_qs, longPath}, {u"size"_qs, large}}) << item(longPath, large, longPath);
        QTest::newRow("254 bytes") << ChannelValue(Map{{u"path"_qs, bytes254}}) << item(bytes254, {}, bytes254);
        QTest::newRow("255 bytes") << ChannelValue(Map{{u"path"_qs, bytes255}}) << item(bytes255, {}, bytes255);
        // An empty path is still a path and is kept as such, the realPath that was sent wins over
        // it, and a negative size passes through unchanged.
        QTest::newRow("an empty path, a realPath of its own")
            << ChannelValue(Map{{u"path"_qs, ""}, {u"realPath"_qs, longPath}, {u"size"_qs, -1}}) << item(u""_qs, -1, longPath);
        // The fallback works in one direction: realPath is filled from path, but a missing path is
        // not filled from realPath.
        QTest::newRow("no path") << ChannelValue(Map{{u"realPath"_qs, "/r"}}) << item({}, {}, u"/r"_qs);
        QTest::newRow("null fields") << ChannelValue(Map{{u"path"_qs, "/a"}, {u"size"_qs, ChannelValue()}, {u"realPath"_qs, ChannelValue()}})
                                     << item(u"/a"_qs, {}, u"/a"_qs);
    }

    // What the album keeps of a page's picture reads back as sent, also once a later page has
    // been added after it.
    void pagesKeepEveryField()
    {
        QFETCH(ChannelValue, sent);
        QFETCH(ScanImageItem, kept);
        // A second picture follows the one under test, so a field stored with a wrong length would
        // also spoil what is read after it.
        const ChannelValue page = Map{{u"scanPage"_qs, Map{{u"pictures"_qs, List{sent, picture("/b", 2, "/b")}}}}};
        ScanImageMap images = toScanAnswer(page).images;
        QVERIFY(images == scanMap({{kAll, {kept, item(u"/b"_qs, 2, u"/b"_qs)}}}));
        // Appending the same page joins lists of the same name: 2 and 2 make 4, with the picture
        // under test at 0 and 2 and /b at 1 and 3.
        images.append(toScanAnswer(page).images);
        const ScanImageList &all = *images.find(kAll);
        QCOMPARE(all.size(), 4);
        QVERIFY(all.at(0) == kept && all.at(2) == kept);
        QCOMPARE(all.at(3).realPath, u"/b"_qs);
    }

    void findsChosenPicturesAsItReads_data()
    {
        QTest::addColumn<ChannelValue>("reply");
        QTest::addColumn<bool>("byRealPath");
        QTest::addColumn<QStringList>("found");
        // The first picture has no realPath and gets /a from its path. The second has an empty
        // path, so it can be found by its realPath /r alone.
        const ChannelValue page = Map{{u"scanPage"_qs, Map{{u"pictures"_qs, List{Map{{u"path"_qs, "/a"}},
                                                                                 Map{{u"path"_qs, ""}, {u"realPath"_qs, "/r"}}}}}}};
        QTest::newRow("a page, by path") << page << false << QStringList{u"/a"_qs};
        QTest::newRow("a page, by realPath") << page << true << QStringList{u"/a"_qs, u"/r"_qs};
        // /c is among the keys looked for and stands in Camera, but it must not be reported
        // because the all-pictures list does not hold it.
        QTest::newRow("a whole list, by path: its all-pictures list only")
            << ChannelValue(Map{{kAll, List{picture("/a", 1, "/r")}}, {u"Camera"_qs, List{picture("/c", 1, "/c")}}}) << false
            << QStringList{u"/a"_qs};
    }

    // An answer names which of the chosen pictures it has, looked for where it is read.
    void findsChosenPicturesAsItReads()
    {
        QFETCH(ChannelValue, reply);
        QFETCH(bool, byRealPath);
        QFETCH(QStringList, found);
        // /gone is in none of the replies and so must never be named; the other keys are each in
        // at least one of them.
        const ScanKeyLookup lookup{{u"/gone"_qs, u"/r"_qs, u"/a"_qs, u"/c"_qs}, byRealPath};
        QStringList keys = readScanAnswer(encodeChannelValue(reply), 0, lookup).foundKeys;
        // Both sides are sorted because the test asks which keys were found, not in what order.
        keys.sort();
        found.sort();
        QCOMPARE(keys, found);
        QCOMPARE(toScanAnswer(reply).foundKeys, QStringList()); // nothing looked for, nothing named
    }

    void cameraReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("ai");
        QTest::addColumn<std::optional<QString>>("path");
        QTest::addColumn<QString>("error");
        const auto row = [](const char *name, const QByteArray &reply, bool ai, std::optional<QString> path, const char *error) {
            QTest::newRow(name) << reply << ai << path << QString::fromUtf8(error);
        };
        // A null reply is a success without a path, so the result is an empty optional and not an
        // error. An empty text, as in the next row, must stay a text.
        row("native null is no photo", FakeNative::success({}), false, std::nullopt, "");
        row("ai empty text passes on", FakeNative::success(u""_qs), true, u""_qs, "");
        row("native path", FakeNative::success(u"/pics/IMG_1.jpg"_qs), false, u"/pics/IMG_1.jpg"_qs, "");
        row("ai reply not a text", FakeNative::success(1), true, std::nullopt,
            "TypeError: The reply of ai_camera is int32, not a text");
        row("native error", encodeEnvelope(ReplyEnvelope::error(u"camera"_qs, u"busy"_qs)), false, std::nullopt,
            "PlatformException(camera, busy, null)");
        // Empty reply bytes, without any envelope, are how the channel learns that nobody
        // implements the method.
        row("ai not implemented", QByteArray(), true, std::nullopt,
            "MissingPluginException(No implementation found for method ai_camera on channel vessik_plivet_plugin)");
    }

    void cameraReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, ai);
        QFETCH(std::optional<QString>, path);
        QFETCH(QString, error);
        FakeNative native(reply);
        const auto outcome = finish(ai ? ScanImagePlugn::aiCamera(native.module) : ScanImagePlugn::nativeCamera(native.module));
        QVERIFY(outcome.done);
        QCOMPARE(native.methods, QStringList{ai ? u"ai_camera null"_qs : u"native_camera null"_qs});
        // errorText gives "null" when there is no error, so a row with an empty error text expects
        // that word.
        QCOMPARE(errorText(outcome.error), error.isEmpty() ? u"null"_qs : error);
        // The value is set only when the call succeeded, so it must not be dereferenced in the
        // error rows. It is itself an optional path, which may be empty.
        if (error.isEmpty())
            QCOMPARE(*outcome.value, path);
    }

    void keepsItsOwnCopyOfRawReplyBytes_data()
    {
        QTest::addColumn<bool>("inProcess");
        QTest::newRow("a host's own messenger") << false;
        QTest::newRow("the in-process link") << true;
    }

    // The host reuses its buffer right after answering; the scan result, read off the UI
    // thread and then picture by picture for the page's life, still shows what was answered.
    void keepsItsOwnCopyOfRawReplyBytes()
    {
        QFETCH(bool, inProcess);
        // The two paths passed in have 13 characters each, so both replies encode to the same size
        // and one can overwrite the other exactly.
        const auto scan = [](const char *path) {
            return FakeNative::success(Map{{u"IsVessikAlbumAllImages"_qs, List{picture(path, 1, path), picture("/z", 2, "/z")}}});
        };
        const QByteArray answered = scan("/answered.jpg");
        const QByteArray next = scan("/reused-b.jpg");
        QCOMPARE(next.size(), answered.size());

        RawBufferHost ownHost(answered, next);
        InProcessMessenger link;
        QByteArray buffer = answered;
        // Gives buffer storage of its own before a raw view of it is handed out. Otherwise data()
        // would detach during the copy, the view would keep showing the old bytes, and the test
        // could not fail.
        buffer.detach();
        // Unlike RawBufferHost, this handler answers before it returns and overwrites the buffer
        // at once.
        link.hostSide().setMessageHandler(QString::fromLatin1(VessikPlivetPlugin::kChannelName),
                                          [&](const QByteArray &, const BinaryMessenger::ReplyCallback &answer) {
                                              answer(QByteArray::fromRawData(buffer.constData(), buffer.size()));
                                              std::copy(next.cbegin(), next.cend(), buffer.data());
                                          });
        const MethodChannel channel(QString::fromLatin1(VessikPlivetPlugin::kChannelName),
                                    inProcess ? &link.moduleSide() : static_cast<BinaryMessenger *>(&ownHost));

        const auto outcome = finish(ScanImagePlugn::scanImages(channel));
        QVERIFY2(!outcome.error, qPrintable(errorText(outcome.error)));
        const ScanImageMap::Items *all = outcome.value->find(QString(kAllImagesKey));
        QVERIFY(all);
        QCOMPARE(all->size(), 2);
        // A result that still read from the host's memory would show /reused-b.jpg here.
        QCOMPARE(all->at(0), item(u"/answered.jpg"_qs, 1, u"/answered.jpg"_qs));
        QCOMPARE(all->at(1), item(u"/z"_qs, 2, u"/z"_qs));
    }

    void facadeTalksOnTheDefaultMessenger()
    {
        // Needs a process without a default messenger, so no earlier test may leave one set.
        auto outcome = finish(VessikPlivetPlugin::phoneImages());
        QCOMPARE(errorText(outcome.error),
                 u"MissingPluginException(No implementation found for method scan_image_picker on channel vessik_plivet_plugin)"_qs);

        FakeNative native(FakeNative::success(Map{{u"IsVessikAlbumAllImages"_qs, List{picture("/a", 1, "/a")}}}));
        BinaryMessenger::setDefaultMessenger(&native.link.moduleSide());
        outcome = finish(VessikPlivetPlugin::phoneImages());
        const auto camera = finish(VessikPlivetPlugin::nativeCamera());
        // Cleared before the checks below, because a failing check returns at once and would leave
        // the default pointing into native after its destruction.
        BinaryMessenger::setDefaultMessenger(nullptr);
        QVERIFY(!outcome.error);
        QCOMPARE(outcome.value->find(QString(kAllImagesKey))->size(), 1);
        // The fake answers every call with the scan map, so the camera call fails on its type,
        // which also shows that it used the same messenger.
        QCOMPARE(errorText(camera.error), u"TypeError: The reply of native_camera is map, not a text"_qs);
        // The extra parentheses keep the macro from splitting its argument at the comma inside the
        // braces.
        QCOMPARE(native.methods, (QStringList{u"scan_image_picker null"_qs, u"native_camera null"_qs}));
    }
};

// The guiless main provides an application object without a display, which is enough for the
// queued replies.
QTEST_GUILESS_MAIN(TestScanImagePlugn)
#include "tst_scanimageplugn.moc"
