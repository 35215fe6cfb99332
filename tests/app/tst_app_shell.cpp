/*
 * Drives the module from the host's side: a recording host is set on the ContainerBridge
 * singleton, pages are opened by route name, and the tests check what comes back as pages, console
 * lines, titles and close requests. The bridge and the host are shared by all tests, so lists are
 * cleared where a test compares them whole, and opened containers are released by ID. The test
 * functions run in the order they are declared, and the later ones open routes whose builders are
 * registered by the plivet::main() calls of the first.
 */
#include "album/page/AlbumPage.h"
#include "app/ErrorPage.h"
#include "app/MyApp.h"
#include "app/PageRegistry.h"
#include "bridge/ContainerBridge.h"
#include "bridge/PageContainer.h"
#include "tests/support/ConsoleCapture.h"
#include "prestige/page/ReputationsPage.h"
#include "router/RouterCenterImpl.h"
#include "tests/support/TestSupport.h"
#include "tests/support/AccessibilityWalk.h"
#include "common/toast/Toast.h"

#include <QFont>
#include <QQuickWindow>
#include <QTest>

using namespace plivet;

namespace {

// The host's half, recording what the module asks of it.
class RecordingHost : public HostBridge
{
public:
    // It is read when the queued answer runs, not when the query arrives, so it must still hold
    // the wanted page at that time.
    std::optional<StartPageInfo> startPage;
    int startQueries = 0;
    QStringList shown;
    QList<std::pair<QString, std::optional<QString>>> closes;
    QStringList titles;

    void queryStartPage(std::function<void(std::optional<StartPageInfo>)> answer) override
    {
        ++startQueries;
        // Answering through the event loop imitates a host that replies later. It lets the
        // start-up test show that main() returns before the page exists.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [this, answer] { answer(startPage); }, Qt::QueuedConnection);
    }
    void showContainer(QQuickItem *container, const QString &uniqueId, const QString &) override
    {
        shown << uniqueId;
        container->setParentItem(window.contentItem());
        // The fixed size gives pages a usable layout even in the tests that run before the window
        // is shown.
        container->setSize(QSizeF(360, 640));
    }
    void closeContainer(const QString &uniqueId, const QString &, const Params &,
                        const std::optional<QString> &result) override
    {
        // The optional is stored as it comes, so a close without a result stays distinct from one
        // with an empty text.
        closes.append({uniqueId, result});
    }
    void setContainerTitle(const QString &uniqueId, const QString &title) override
    {
        titles << uniqueId + u' ' + title;
    }
    QQuickWindow window;
};

// A page whose dispose can be observed; drawn by the error page's view.
class DisposeProbePage : public ErrorPage
{
public:
    // The counter belongs to the test, which must keep it alive until the page has been disposed.
    DisposeProbePage(int *disposed) : ErrorPage(u"probe"_qs), m_disposed(disposed) {}
    // Counting calls, rather than setting a flag, makes a second dispose visible as 2.
    void dispose() override { ++*m_disposed; }

private:
    int *m_disposed;
};

// A null map and an empty one are different inputs: "none" gives null, "{}" gives an object
// without keys.
Params paramsFrom(const char *json)
{
    if (QByteArray(json) == "none")
        return nullptr;
    return std::make_shared<Json>(Json::parse(json));
}

// The marker lets a text column in the data tables say "absent", which an empty string could not
// express.
QString optionalText(const std::optional<QString> &v)
{
    return v ? *v : u"<none>"_qs;
}

} // namespace

class TestAppShell : public QObject
{
    Q_OBJECT

    RecordingHost m_host;

private Q_SLOTS:
    // Only the host is set here. Calling plivet::main() is left to the first test, which has to
    // observe the start-up itself.
    void initTestCase()
    {
        ContainerBridge::instance().setHost(&m_host);
    }
    void cleanupTestCase()
    {
        // The bridge holds a pointer to a member of this object, so it is detached before the
        // object is destroyed.
        ContainerBridge::instance().setHost(nullptr);
        test::collectFreedPages();
    }

    // Runs first: the start-up sequence of the module, once per process.
    void startUpPrintsMarkerRegistersAndOpensTheHostsPage()
    {
        // The capture has to exist before main() runs, or the marker line would be missed.
        ConsoleCapture console;
        // Null params are chosen on purpose: they make the builder log "PARAMS!! null" and lead to
        // the error page checked below.
        m_host.startPage = StartPageInfo{u"prestige"_qs, nullptr, u"start"_qs};
        plivet::main();
        plivet::main(); // a second start registers nothing more
        QCOMPARE(m_host.startQueries, 1);
        QVERIFY(m_host.shown.isEmpty()); // the start page is not waited for
        QVERIFY(test::waitUntil([&] { return m_host.shown.contains(u"start"_qs); }));
        // value(0) gives an empty string when nothing was printed, so the comparison fails instead
        // of reading past the end. The marker appears once per main() call, hence 2, although the
        // host is queried once.
        QCOMPARE(console.lines().value(0), u"RESIGN!!!"_qs);
        QCOMPARE(console.count(u"RESIGN!!!"_qs), 2);
        QVERIFY(console.contains(u"PARAMS!! null"_qs));
        QVERIFY(console.contains(u"PUSHED prestige"_qs));
        auto *container = ContainerBridge::instance().container(u"start"_qs);
        QVERIFY(qobject_cast<ErrorPage *>(container->page()));
        QCOMPARE(qobject_cast<ErrorPage *>(container->page())->message(), u"出错：传递参数为空"_qs);
        for (const auto &route : {u"prestige"_qs, u"album"_qs, u"message_home"_qs, u"comment_suggest"_qs})
            QVERIFY(ContainerBridge::instance().hasBuilder(route));
        // releaseContainer need not delete the container before it returns. The QPointer turns
        // null when the object is destroyed, and the wait keeps it from living on into the next
        // test.
        QPointer<PageContainer> guard(container);
        ContainerBridge::instance().releaseContainer(u"start"_qs);
        QVERIFY(test::waitUntil([&] { return guard.isNull(); }));
    }

    void routerCenterIsSharedAndOrdered()
    {
        RouterCenterImpl &center = RouterCenterImpl::instance();
        QCOMPARE(&center, &RouterCenterImpl::instance());
        QStringList keys;
        // The expected order is not alphabetical, prestigeModel before albumModel, so a map sorted
        // by key would fail here.
        for (const auto &[key, router] : center.map())
            keys << key;
        QCOMPARE(keys, (QStringList{u"prestigeModel"_qs, u"albumModel"_qs, u"messageModel"_qs, u"userModel"_qs}));
        QCOMPARE(center.findAlbumRouter(), center.findAlbumRouter());
        QVERIFY(center.findPrestigeRouter());
        // The router is shared but the pages are not: two calls must give two distinct pages. The
        // three absent arguments must also stay absent instead of turning into defaults.
        auto first = center.findAlbumRouter()->getAlbumPage(std::nullopt, std::nullopt, std::nullopt);
        auto second = center.findAlbumRouter()->getAlbumPage(std::nullopt, std::nullopt, std::nullopt);
        QVERIFY(first && second && first != second);
        auto *album = qobject_cast<AlbumPage *>(first.get());
        QVERIFY(album && !album->needCamera() && !album->maxCount() && !album->selectedPath());
    }

    void prestigeBuilderReadsCookieAndUser_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("cookie");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("paramsLine");
        // Both spellings are masked in the log, including the one that loses.
        QTest::newRow("cookie wins over Cookie") << QByteArray(R"({"cookie":"a","Cookie":"b","userId":7})")
                                                  << u"a"_qs << u"7"_qs
                                                  << u"PARAMS!! {cookie: ******, Cookie: ******, userId: 7}"_qs;
        // A null under "cookie" counts as absent, so "Cookie" supplies the value. The log shows
        // null as it is, since there is nothing to mask.
        QTest::newRow("null cookie falls back") << QByteArray(R"({"cookie":null,"Cookie":"b"})") << u"b"_qs
                                                << u"<none>"_qs << u"PARAMS!! {cookie: null, Cookie: ******}"_qs;
        QTest::newRow("neither") << QByteArray(R"({"userId":-3})") << u"<none>"_qs << u"-3"_qs
                                 << u"PARAMS!! {userId: -3}"_qs;
        QTest::newRow("empty map") << QByteArray("{}") << u"<none>"_qs << u"<none>"_qs << u"PARAMS!! {}"_qs;
    }
    void prestigeBuilderReadsCookieAndUser()
    {
        QFETCH(QByteArray, params);
        QFETCH(QString, cookie);
        QFETCH(QString, userId);
        QFETCH(QString, paramsLine);
        ConsoleCapture console;
        // The builder is called directly and not through openPage, which would add its own PUSHED
        // line to the capture and break the exact comparison below.
        auto page = buildPrestigePage(u"prestige"_qs, paramsFrom(params.constData()), u"1"_qs);
        auto *reputations = qobject_cast<ReputationsPage *>(page.get());
        QVERIFY(reputations);
        QCOMPARE(optionalText(reputations->model()->cookie()), cookie);
        const auto id = reputations->model()->userId();
        QCOMPARE(id ? QString::number(*id) : u"<none>"_qs, userId);
        QCOMPARE(console.lines(), QStringList{paramsLine});
    }

    void buildersRefuseValuesOfTheWrongKind_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("key");
        QTest::newRow("userId as text") << u"prestige"_qs << QByteArray(R"({"userId":"7"})") << u"userId"_qs;
        // 7.0 has a whole value, but the parser keeps it as a floating-point number, and that kind
        // is refused.
        QTest::newRow("userId as fraction") << u"prestige"_qs << QByteArray(R"({"userId":7.0})") << u"userId"_qs;
        QTest::newRow("cookie as number") << u"prestige"_qs << QByteArray(R"({"cookie":5})") << u"cookie"_qs;
        QTest::newRow("Cookie as list") << u"prestige"_qs << QByteArray(R"({"Cookie":["x"]})") << u"Cookie"_qs;
        QTest::newRow("needCamera as text") << u"album"_qs << QByteArray(R"({"needCamera":"yes"})") << u"needCamera"_qs;
        QTest::newRow("maxCount as fraction") << u"album"_qs << QByteArray(R"({"maxCount":2.5})") << u"maxCount"_qs;
        // One wrong element is enough to refuse the whole list.
        QTest::newRow("selectedPath with a number") << u"album"_qs << QByteArray(R"({"selectedPath":["a",1]})")
                                                    << u"selectedPath"_qs;
        QTest::newRow("selectedPath as text") << u"album"_qs << QByteArray(R"({"selectedPath":"a"})")
                                              << u"selectedPath"_qs;
    }
    void buildersRefuseValuesOfTheWrongKind()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, params);
        QFETCH(QString, key);
        ConsoleCapture console;
        // Going through openPage tests the full path: the builder's refusal has to turn into a
        // container with an error page under the requested ID.
        auto *container = ContainerBridge::instance().openPage(route, paramsFrom(params.constData()), u"bad"_qs);
        QVERIFY(container); // the host gets an error page, never a crash
        auto *error = qobject_cast<ErrorPage *>(container->page());
        QVERIFY(error);
        // The message must name the offending key. The search is case-sensitive, so a message
        // about "cookie" would not satisfy the "Cookie" row.
        QVERIFY2(error->message().contains(key), qPrintable(error->message()));
        QVERIFY(error->message().startsWith(u"出错："_qs));
        QPointer<PageContainer> guard(container);
        ContainerBridge::instance().releaseContainer(u"bad"_qs);
        QVERIFY(test::waitUntil([&] { return guard.isNull(); }));
    }

    // The login cookie reaches no console line, whatever form the host gives it in; the same
    // value under another key is printed, so the capture does see the values it should.
    void cookieNeverReachesTheConsole_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<bool>("printed");
        QTest::newRow("cookie as text") << QByteArray(R"({"cookie":"canary-5e1f","userId":7})") << false;
        QTest::newRow("Cookie as text") << QByteArray(R"({"Cookie":"canary-5e1f","userId":7})") << false;
        // This row and the next give the cookie a kind the builder refuses, so the value could
        // also leak through the error path.
        QTest::newRow("Cookie as list") << QByteArray(R"({"Cookie":["canary-5e1f"]})") << false;
        QTest::newRow("cookie as object") << QByteArray(R"({"cookie":{"sid":"canary-5e1f"}})") << false;
        QTest::newRow("under another key") << QByteArray(R"({"note":"canary-5e1f"})") << true;
    }
    void cookieNeverReachesTheConsole()
    {
        QFETCH(QByteArray, params);
        QFETCH(bool, printed);
        ConsoleCapture console;
        auto *container = ContainerBridge::instance().openPage(u"prestige"_qs, paramsFrom(params.constData()), u"c"_qs);
        QVERIFY(container);
        // Events already queued are handled first, so lines they print are captured too.
        test::processEvents();
        // The PARAMS!! line must be there; otherwise an empty console would pass the rows that
        // expect no canary.
        QVERIFY(std::any_of(console.lines().begin(), console.lines().end(),
                            [](const QString &line) { return line.startsWith(u"PARAMS!! "_qs); }));
        const QString canary = u"canary-5e1f"_qs;
        const bool seen = std::any_of(console.lines().begin(), console.lines().end(),
                                      [&](const QString &line) { return line.contains(canary); });
        QCOMPARE(seen, printed);
        // The cast gives null when the page opened normally. An error page may name the key but
        // must not quote its value.
        if (auto *error = qobject_cast<ErrorPage *>(container->page()))
            QVERIFY(!error->message().contains(canary));
        QPointer<PageContainer> guard(container);
        ContainerBridge::instance().releaseContainer(u"c"_qs);
        QVERIFY(test::waitUntil([&] { return guard.isNull(); }));
    }

    // The error page as a screen reader finds it; its title goes to the host; a toast over it
    // takes the plain theme's body size of its own root, not the module theme's.
    void errorPageIsAnnouncedAndTitled()
    {
        // Other tests open error pages too, and their titles would otherwise be in the list
        // compared below.
        m_host.titles.clear();
        auto *container = ContainerBridge::instance().openPage(u"prestige"_qs, nullptr, u"e"_qs);
        QVERIFY(container);
        m_host.window.resize(360, 640);
        m_host.window.show();
        // The window is shown for the first time here; it must be exposed before its accessibility
        // tree is walked.
        QVERIFY(QTest::qWaitForWindowExposed(&m_host.window));
        QCOMPARE(m_host.titles, QStringList{u"e 出错页面"_qs});
        QCOMPARE(test::tappablesWithoutRoleOrName(&m_host.window), QStringList());
        // After the dropped first line the error page consists of exactly two entries, the titled
        // pane and its message.
        QCOMPARE(test::describeTree(test::accessibilityTree(&m_host.window)).mid(1),
                 (QStringList{u"Pane 出错页面"_qs, u"StaticText 出错：传递参数为空"_qs}));
        QCOMPARE(container->pageItem()->findChild<QQuickItem *>(u"errorMessage"_qs)->property("font").value<QFont>().pixelSize(), 14);

        Toast::show(container->pageItem(), u"提示"_qs);
        // The toast is looked up in the container's overlay, although it was requested with the
        // page item.
        auto *toastText = container->overlay()->findChild<QQuickItem *>(u"toastText"_qs);
        QVERIFY(toastText);
        QCOMPARE(toastText->property("font").value<QFont>().pixelSize(), 14);
        QPointer<PageContainer> guard(container);
        ContainerBridge::instance().releaseContainer(u"e"_qs);
        QVERIFY(test::waitUntil([&] { return guard.isNull(); }));
    }

    void albumBuilderHandsValuesOnUnchanged()
    {
        // needCamera is given as false on purpose: a value that is present but false must not be
        // confused with an absent one.
        auto page = buildAlbumPage(u"album"_qs, paramsFrom(R"({"needCamera":false,"maxCount":3,"selectedPath":["/a","/b"]})"), u"1"_qs);
        auto *album = qobject_cast<AlbumPage *>(page.get());
        QVERIFY(album);
        QCOMPARE(album->needCamera(), std::optional<bool>(false));
        QCOMPARE(album->maxCount(), std::optional<qint64>(3));
        QCOMPARE(*album->selectedPath(), (QStringList{u"/a"_qs, u"/b"_qs}));
        auto none = buildAlbumPage(u"album"_qs, nullptr, u"2"_qs); // no map behaves as an empty one
        QVERIFY(qobject_cast<AlbumPage *>(none.get()));
    }

    void unknownOrMiscasedRoutesReachNoBuilder()
    {
        // Route names are matched with their case, so "Prestige" is as unknown as "settings".
        // openPage then returns null, which leaves nothing to release.
        QVERIFY(!ContainerBridge::instance().openPage(u"Prestige"_qs, paramsFrom("{}"), u"x"_qs));
        QVERIFY(!ContainerBridge::instance().openPage(u"settings"_qs, paramsFrom("{}"), u"y"_qs));
    }

    void closeAndLastPopReachTheHost()
    {
        int disposed = 0;
        // The builder captures the local counter by reference, so the probe route is to be opened
        // within this test alone.
        ContainerBridge::instance().registerPageBuilders(
            {{u"probe"_qs, [&disposed](const QString &, const Params &, const QString &) {
                  return std::make_unique<DisposeProbePage>(&disposed);
              }}});
        ConsoleCapture console;
        m_host.closes.clear();
        auto *container = ContainerBridge::instance().openPage(u"probe"_qs, paramsFrom("{}"), u"p1"_qs);
        QVERIFY(container);
        // The PARAMS!! line is missing because openPage itself prints just the PUSHED line.
        QCOMPARE(console.lines(), QStringList{u"PUSHED probe"_qs});
        // The context is the page item. closePage, Navigator::pop and OverlayLayer::of all start
        // from it to find the container they belong to.
        QQuickItem *context = container->page()->context();
        QVERIFY(context && context == container->pageItem());
        QCOMPARE(OverlayLayer::of(context), container->overlay());

        // This close carries no result and comes first, so the picture path given to pop must be
        // dropped: one request is recorded, and its result is absent.
        ContainerBridge::closePage(context);
        Navigator::pop(context, u"/pictures/a.jpg"_qs); // one close per page: the first one stands
        QCOMPARE(m_host.closes.size(), 1);
        QCOMPARE(m_host.closes[0].first, u"p1"_qs);
        QVERIFY(!m_host.closes[0].second);
        // Asking the host to close does not dispose the page; that waits until the host releases
        // the container.
        QCOMPARE(disposed, 0);

        QPointer<PageContainer> guard(container);
        ContainerBridge::instance().releaseContainer(u"p1"_qs);
        // dispose has run by the time releaseContainer returns, even though the container object
        // may be deleted later. A second release of the same ID changes nothing, so the count
        // stays 1.
        QCOMPARE(disposed, 1);
        ContainerBridge::instance().releaseContainer(u"p1"_qs);
        QCOMPARE(disposed, 1);
        QVERIFY(test::waitUntil([&] { return guard.isNull(); }));
        ContainerBridge::closePage(nullptr); // a page already gone asks nothing of the host
        QCOMPARE(m_host.closes.size(), 1);
    }
};

QTEST_MAIN(TestAppShell)
#include "tst_app_shell.moc"
