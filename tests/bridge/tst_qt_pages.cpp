// The Qt-typed host calls: a page opened, and the start page answered, with a QVariantMap reads
// the values as they stand (integers apart from fractions, lists, maps, null), leaves out with
// a console line what no page reads, and the host gets its own map back when the page closes.
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TestSupport.h"

#include <plivet/ApiSettings.h>
#include <plivet/Entry.h>
#include <plivet/Lifecycle.h>
#include <plivet/Pages.h>
#include <plivet/QtHostBridge.h>
#include <plivet/QtPages.h>

#include <QDate>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QtTest>

#include <limits>

using namespace plivet;

namespace {

// A host that only records: it keeps the start page reply function, the ids shown and the maps
// returned on closing, so the tests can compare them. It never releases a container itself; the
// tests do that through released().
class QtHost : public QtHostBridge
{
public:
    // Empty until queryStartPage has run. closeHandsBackTheHostsMap calls it to open the start
    // page.
    std::function<void(std::optional<QtStartPageInfo>)> answer;
    QStringList shown;
    QList<QVariantMap> closedWith;
    // A QQuickWindow needs a running application. QTEST_MAIN creates one before the test object,
    // and so before this member.
    QQuickWindow window;

    void queryStartPage(std::function<void(std::optional<QtStartPageInfo>)> a) override { answer = std::move(a); }
    void showContainer(QQuickItem *container, const QString &uniqueId, const QString &) override
    {
        shown << uniqueId;
        // This sets the visual parent only and does not hand the window ownership, so the
        // container lives on until the page is released.
        container->setParentItem(window.contentItem());
        container->setSize(QSizeF(360, 640));
    }
    void closeContainer(const QString &, const QString &, const QVariantMap &params, const std::optional<QString> &) override
    {
        // Closing is recorded in call order and leaves the container in the window, where the
        // start page is looked up afterwards.
        closedWith << params;
    }
};

// A missing item and an empty text both give an empty string, so an expected empty error also
// holds for a page that has no item of that name.
QString textOf(QQuickItem *item, const QString &name)
{
    const auto *found = item->findChild<QObject *>(name);
    return found ? found->property("text").toString() : QString();
}

// The QPointer does not keep the item alive; it turns null when the item is destroyed. Waiting for
// that allows for deletion that happens later than the call.
bool released(const QString &uniqueId, QPointer<QQuickItem> item)
{
    releaseContainer(uniqueId);
    return test::waitUntil([&] { return item.isNull(); });
}

} // namespace

class TestQtPages : public QObject
{
    Q_OBJECT

    QtHost m_host;

private Q_SLOTS:
    void initTestCase()
    {
        ApiSettings::setBaseAddress(u"http://127.0.0.1:9"_qs); // nothing answers: no request gets far
        // The bridge has to be set before main(), because the start page is asked for during that
        // call and m_host.answer is checked right after it.
        setQtHostBridge(&m_host);
        plivet::main();
        QVERIFY(m_host.answer);
    }
    void cleanupTestCase()
    {
        // The bridge holds a pointer to a member of this object, so it is cleared before the
        // object goes away.
        setQtHostBridge(nullptr);
        test::collectFreedPages();
    }

    // What the reputation page prints it was given is what it reads.
    void mapsAreReadAsTheyStand_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QStringList>("leftOut");

        // 2.0 keeps its fraction while 7 prints without one, and the largest quint64, beyond the
        // signed range, keeps its value. An invalid QVariant and a nullptr both read as null, and
        // the cookie is printed masked.
        QTest::newRow("numbers, texts, null")
            << QVariantMap{{u"userId"_qs, 7}, {u"cookie"_qs, u"c"_qs}, {u"ratio"_qs, 2.0}, {u"f"_qs, 0.5f},
                           {u"big"_qs, std::numeric_limits<quint64>::max()}, {u"low"_qs, qint64(-5)},
                           {u"on"_qs, true}, {u"none"_qs, QVariant()}, {u"nil"_qs, QVariant::fromValue(nullptr)}}
            << u"{big: 18446744073709551615, cookie: ******, f: 0.5, low: -5, nil: null, none: null, on: true, "
               u"ratio: 2.0, userId: 7}"_qs
            << QStringList();
        // QVariantHash has no fixed order, yet its keys must come out sorted, a before b. The
        // items of a list keep their own order, so paths stays [b, a].
        QTest::newRow("lists and maps, in key order")
            << QVariantMap{{u"userId"_qs, 1},
                           {u"paths"_qs, QStringList{u"b"_qs, u"a"_qs}},
                           {u"nested"_qs, QVariantMap{{u"z"_qs, 1}, {u"a"_qs, QVariantList{1.5, u"x"_qs, 3}}}},
                           {u"hash"_qs, QVariantHash{{u"b"_qs, 1}, {u"a"_qs, 2}}}}
            << u"{hash: {a: 2, b: 1}, nested: {a: [1.5, x, 3], z: 1}, paths: [b, a], userId: 1}"_qs
            << QStringList();
        // Leaving out works at any depth shown here: the date at index 1 goes and [1] remains,
        // while the url key vanishes whole. The console line names the place, as in list[1].
        QTest::newRow("types no page reads")
            << QVariantMap{{u"userId"_qs, 3}, {u"url"_qs, QUrl(u"http://x"_qs)},
                           {u"list"_qs, QVariantList{1, QDate(2024, 1, 2)}}}
            << u"{list: [1], userId: 3}"_qs
            << QStringList{u"openQtPage: the parameter list[1] (QDate) is of a type no page reads; it is left out"_qs,
                           u"openQtPage: the parameter url (QUrl) is of a type no page reads; it is left out"_qs};
    }
    void mapsAreReadAsTheyStand()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QString, read);
        QFETCH(QStringList, leftOut);

        // The capture must exist before the page opens, since the expected lines are written while
        // it opens.
        ConsoleCapture console;
        QPointer<QQuickItem> item = openQtPage(u"prestige"_qs, params, u"read"_qs);
        QVERIFY(item);
        QVERIFY(console.contains(u"PARAMS!! "_qs + read));
        for (const QString &line : leftOut)
            QVERIFY2(console.contains(line), qPrintable(console.lines().join(u'\n')));
        QVERIFY(released(u"read"_qs, item));
    }

    // 2 and 2.0 reach the page's type check as an integer and a fraction.
    void integersAndFractionsStayApart_data()
    {
        QTest::addColumn<QVariant>("maxCount");
        QTest::addColumn<QString>("error");
        QTest::newRow("int") << QVariant(2) << QString();
        QTest::newRow("unsigned long long") << QVariant(quint64(2)) << QString();
        // 2.0 is a whole number but still counts as a fraction, and the text "2" is not parsed.
        // Both get the message that maxCount has the wrong type and should be an integer.
        QTest::newRow("double 2.0") << QVariant(2.0) << u"出错：参数 maxCount 的类型错误，应为整数"_qs;
        QTest::newRow("text") << QVariant(u"2"_qs) << u"出错：参数 maxCount 的类型错误，应为整数"_qs;
    }
    void integersAndFractionsStayApart()
    {
        QFETCH(QVariant, maxCount);
        QFETCH(QString, error);
        QPointer<QQuickItem> item = openQtPage(u"album"_qs, QVariantMap{{u"maxCount"_qs, maxCount}}, u"kind"_qs);
        QVERIFY(item);
        // The text is read without waiting, so the type check has to be finished when openQtPage
        // returns.
        QCOMPARE(textOf(item, u"errorMessage"_qs), error);
        QVERIFY(released(u"kind"_qs, item));
    }

    // The start page and a page opened later: each close hands back the map the host passed,
    // values the page never read included; a page opened with the JSON form gets its map made.
    void closeHandsBackTheHostsMap()
    {
        // A QUrl is a type no page reads, so finding origin in the closing map shows that the
        // host's own map came back and not the reduced one.
        const QVariantMap startMap{{u"Cookie"_qs, u"c"_qs}, {u"origin"_qs, QUrl(u"app://start"_qs)}};
        m_host.answer(QtStartPageInfo{u"comment_suggest"_qs, startMap, u"start"_qs});
        QCOMPARE(m_host.shown.last(), u"start"_qs);

        const QVariantMap laterMap{{u"maxCount"_qs, 3}, {u"when"_qs, QDate(2024, 5, 6)}};
        QPointer<QQuickItem> later = openQtPage(u"album"_qs, laterMap, u"later"_qs);
        QVERIFY(later);
        QPointer<QQuickItem> json = openPage(u"album"_qs, std::make_shared<Json>(Json::parse(R"({"maxCount": 2.0})")),
                                             u"json"_qs);
        QVERIFY(json);

        // The pages close in another order than they opened. closedWith follows the closing order:
        // later, start, json.
        QCOMPARE(handleBack(u"later"_qs), BackResult::WillClose);
        QCOMPARE(handleBack(u"start"_qs), BackResult::WillClose);
        QCOMPARE(handleBack(u"json"_qs), BackResult::WillClose);
        QCOMPARE(m_host.closedWith.size(), 3);
        QCOMPARE(m_host.closedWith[0], laterMap);
        QCOMPARE(m_host.closedWith[1], startMap);
        QCOMPARE(m_host.closedWith[2], (QVariantMap{{u"maxCount"_qs, 2.0}}));
        // QVariant compares numbers by value, so an integer 2 would pass the comparison above.
        // Only the type id shows that 2.0 stayed a double.
        QCOMPARE(m_host.closedWith[2].value(u"maxCount"_qs).typeId(), QMetaType::Double);

        // Answering the query returns no item, so the start page is taken from the window. It is
        // child 0 because it was shown first and the earlier tests waited until their items were
        // gone.
        QPointer<QQuickItem> start = qobject_cast<QQuickItem *>(m_host.window.contentItem()->childItems().value(0));
        QVERIFY(released(u"later"_qs, later));
        QVERIFY(released(u"json"_qs, json));
        QVERIFY(released(u"start"_qs, start));
    }
};

QTEST_MAIN(TestQtPages)
#include "tst_qt_pages.moc"
