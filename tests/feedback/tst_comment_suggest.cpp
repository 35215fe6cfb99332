/*
 * Drives the suggestion form in a test window, as a user would, against a server in the same
 * process. A test opens the page through the window host, types or composes text, taps a button,
 * and then waits for the request, the toast or the close that should follow. Network answers
 * arrive through the event loop, so results are polled for and not read right after the tap. The
 * API address is shared by the whole process, and init() points it at a new server before every
 * run.
 */
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowHost.h"
#include "tests/support/AccessibilityWalk.h"
#include "bridge/PageContainer.h"
#include "tests/support/ConsoleCapture.h"
#include <plivet/ApiSettings.h>
#include "common/net/NetUtil.h"
#include "common/ui/DeviceMetrics.h"
#include "feedback/CommentSuggest.h"
#include "devserver/DevServer.h"
#include "devserver/SuggestionStore.h"

#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace plivet;
using plivet::test::ScriptedReply;
using plivet::test::ScriptedServer;
using plivet::test::paramsFrom;
using plivet::test::waitUntil;

namespace {

// Builds an answer with the service's JSON envelope. The HTTP status is separate from the error
// code, so a refusal can travel with status 200, as code 40101 does in answers_data().
ScriptedReply envelope(int error, const char *message, int status = 200)
{
    ScriptedReply reply;
    reply.status = status;
    reply.body = QByteArray::fromStdString(Json{{"error", error}, {"message", message}}.dump());
    return reply;
}

// A port on 127.0.0.1 where nothing listens: connections are refused at once.
quint16 closedPort()
{
    // Port 0 lets the system pick a free port. The number has to be read before close(), because a
    // server that no longer listens reports port 0.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// One opened form and the items a user touches.
struct Form
{
    // These pointers own nothing: they are valid only until the host releases the container, and
    // must be cleared then.
    PageContainer *container = nullptr;
    QQuickItem *suggestion = nullptr;
    QQuickItem *contact = nullptr;
    QQuickItem *submit = nullptr;
    QQuickItem *back = nullptr;

    // False when the host gives no container or one of the four items is not found. In the second
    // case the container stays set, so that cleanup() can still release the page.
    bool open(test::WindowHost &host, const Params &params)
    {
        container = host.open(u"comment_suggest"_qs, params);
        if (!container)
            return false;
        suggestion = container->findChild<QQuickItem *>(u"suggestionInput"_qs);
        contact = container->findChild<QQuickItem *>(u"contactInput"_qs);
        submit = container->findChild<QQuickItem *>(u"submitButton"_qs);
        back = container->findChild<QQuickItem *>(u"navBack"_qs);
        return suggestion && contact && submit && back;
    }

    // Types as a keyboard does: inserted at the cursor of the focused input.
    static void type(QQuickItem *input, const QString &text)
    {
        // The focus moves even when the text is empty. The insert is looked up by name at run
        // time, so the argument types must match the input's own method: an int and a QString.
        input->forceActiveFocus();
        const int cursor = input->property("cursorPosition").toInt();
        QMetaObject::invokeMethod(input, "insert", Q_ARG(int, cursor), Q_ARG(QString, text));
    }

    // What an input method sends while a word is being composed: shown in the focused input,
    // not yet part of its text.
    static void compose(QQuickItem *input, const QString &word)
    {
        input->forceActiveFocus();
        // The word is passed as preedit text with no commit string, which is why it stays out of
        // the input's text. The cursor attribute puts a visible cursor (length 1) behind the last
        // character.
        QInputMethodEvent event(word, {{QInputMethodEvent::Cursor, int(word.size()), 1, {}}});
        QCoreApplication::sendEvent(input->window()->focusObject(), &event);
    }

    [[nodiscard]] QStringList toasts() const { return test::WindowHost::toastTexts(container); }
};

// Maps an item to scene coordinates, so that items with different parents can be compared with
// each other.
QRectF sceneRect(const QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

} // namespace

// Needed for ScriptedReply to be a test data column; it has to stand outside any namespace and
// before the first use.
Q_DECLARE_METATYPE(plivet::test::ScriptedReply)

class TestCommentSuggest : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::WindowHost> m_host;
    std::unique_ptr<ScriptedServer> m_server;
    Form m_form;

    bool openForm(const Params &params)
    {
        return m_form.open(*m_host, params);
    }

private Q_SLOTS:
    // Runs before every test and every data row. Requests with no queued reply are accepted, and
    // setting the address here means that a test which points it elsewhere need not put it back.
    void init()
    {
        m_host = std::make_unique<test::WindowHost>();
        m_server = std::make_unique<ScriptedServer>();
        m_server->setDefaultReply(envelope(0, "提交成功"));
        ApiSettings::setBaseAddress(m_server->address());
    }
    // The page goes first, while its host and server still exist, and the form's pointers are
    // dropped with it. The container can already be null here, since answerAfterThePageIsGone()
    // releases the page itself.
    void cleanup()
    {
        QVERIFY(m_host->release(m_form.container));
        m_form = {};
        m_server.reset();
        m_host.reset();
    }

    // Positions are checked as a chain, each relative to the item above it, so a wrong gap shows
    // at the item where it arises and not in all that follow.
    void screenLooksAsDesigned()
    {
        QVERIFY(openForm(paramsFrom(R"({"Cookie":"sid=1"})")));
        auto *page = qobject_cast<CommentSuggest *>(m_form.container->page());
        QVERIFY(page);
        QCOMPARE(m_form.container->pageItem()->property("title").toString(), u"意见与建议"_qs);
        QCOMPARE(m_form.container->pageItem()->property("color").value<QColor>(), QColor(Qt::white));

        auto *title = m_form.container->findChild<QQuickItem *>(u"titleText"_qs);
        QCOMPARE(title->property("text").toString(), u"意见与建议"_qs);
        QCOMPARE(title->property("color").value<QColor>(), QColor(0x32, 0x32, 0x32));
        QCOMPARE(title->property("font").value<QFont>().pixelSize(), 16);
        const QRectF bar = sceneRect(title->parentItem());
        QCOMPARE(bar.top(), 0.0);
        QVERIFY(sceneRect(m_form.back).right() <= sceneRect(title).left());
        auto *icon = m_form.container->findChild<QQuickItem *>(u"navBackIcon"_qs);
        QVERIFY(icon->property("ready").toBool()); // the asset ships with the module
        QCOMPARE(icon->property("color").value<QColor>(), QColor(0x32, 0x32, 0x32));

        const qreal w = m_host->window.width();
        const QRectF box = sceneRect(m_form.container->findChild<QQuickItem *>(u"suggestionBox"_qs));
        // Margins of 30 on both sides: in a window 360 wide the box would be 300 wide.
        QCOMPARE(box, QRectF(30, bar.bottom() + 50, w - 60, 215));
        QCOMPARE(m_form.suggestion->property("placeholderText").toString(), u"意见与建议"_qs);
        QCOMPARE(m_form.suggestion->property("placeholderTextColor").value<QColor>(), QColor(0xC4, 0xC4, 0xC4));
        QCOMPARE(m_form.suggestion->property("font").value<QFont>().pixelSize(), 14);
        QCOMPARE(m_form.suggestion->property("leftPadding").toReal(), 10.0);
        QCOMPARE(m_form.suggestion->property("topPadding").toReal(), 10.0);
        // The hint stands where the first typed line will: inside the inner margin of 10.
        const QRectF hint = sceneRect(m_form.container->findChild<QQuickItem *>(u"suggestionHint"_qs));
        const QRectF typing = m_form.suggestion->property("cursorRectangle").toRectF();
        // cursorRectangle is in the input's own coordinates, so the input's scene position is
        // added before it is compared with the hint.
        QCOMPARE(hint.topLeft(), sceneRect(m_form.suggestion).topLeft() + typing.topLeft());
        // The same point measured from the box: 11 in from its corner on both axes.
        QCOMPARE(hint.topLeft(), box.topLeft() + QPointF(1 + 10, 1 + 10));

        const QRectF line = sceneRect(m_form.container->findChild<QQuickItem *>(u"contactLine"_qs));
        QCOMPARE(line, QRectF(30, box.bottom() + 40, w - 60, 30));
        QCOMPARE(m_form.contact->property("placeholderText").toString(), u"联系方式"_qs);

        const QRectF submit = sceneRect(m_form.submit);
        QCOMPARE(submit.top(), line.bottom() + 180);
        QCOMPARE(submit.left(), 30.0);
        QCOMPARE(submit.width(), w - 60); // the display is wider than the room between the margins
        QVERIFY(submit.height() >= 45);
        QCOMPARE(m_form.submit->property("border").value<QObject *>()->property("width").toReal(), 1.5);
        auto *body = m_form.container->findChild<QQuickItem *>(u"feedbackBody"_qs);
        // The scrolled content starts under the bar and ends 30 below the button. With a button 45
        // high that is 50 + 215 + 40 + 30 + 180 + 45 + 30 = 590.
        QCOMPARE(body->property("contentHeight").toReal(), submit.bottom() - bar.bottom() + 30);
    }

    // QScreen::size() is in device-independent pixels, so the expected width is scaled up: 360 at
    // a ratio of 2 gives 720.
    void displayWidthIsReadInPhysicalPixels()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QCOMPARE(DeviceMetrics::width(), screen->size().width() * screen->devicePixelRatio());
    }

    // The body goes out as typed, keys in order, with the host's Cookie as the header.
    void sendsTheFormAsTyped_data()
    {
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QByteArray>("cookie"); // empty: no Cookie header on the wire

        // An empty form is sent too; the page does not hold it back.
        QTest::newRow("both empty") << QByteArray(R"({"Cookie":"sid=1"})") << QString() << QString()
                                    << QByteArray("sid=1");
        // Blanks at either end must survive, the cookie goes out as one unchanged header, and
        // userId must not turn up in the body.
        QTest::newRow("blanks and new lines kept") << QByteArray(R"({"Cookie":"a=b; c=d","userId":7})")
                                                   << u"  你好\n世界  "_qs << u" 138 0000 0000 "_qs
                                                   << QByteArray("a=b; c=d");
        QTest::newRow("no Cookie entry") << QByteArray(R"({"userId":7})") << u"x"_qs << QString() << QByteArray();
        QTest::newRow("no map at all") << QByteArray("none") << u"x"_qs << QString() << QByteArray();
    }
    void sendsTheFormAsTyped()
    {
        QFETCH(QByteArray, params);
        QFETCH(QString, suggestion);
        QFETCH(QString, contact);
        QFETCH(QByteArray, cookie);

        QVERIFY(openForm(paramsFrom(params)));
        Form::type(m_form.suggestion, suggestion);
        Form::type(m_form.contact, contact);
        m_host->tap(m_form.submit);

        QVERIFY(waitUntil([&] { return m_server->requests().size() == 1; }));
        const dev::DevHttpRequest &request = m_server->requests().constFirst();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path(), u"/api/v1/suggestion"_qs);
        // The dumped texts are compared, not the parsed objects, so key order and extra keys count
        // as well. The row "both empty" expects {"content":"","phone":""}.
        const Json expected = Json{{"content", suggestion.toStdString()}, {"phone", contact.toStdString()}};
        QCOMPARE(QString::fromUtf8(request.body), QString::fromStdString(expected.dump()));
        // A missing header and an empty one would both read as an empty value, so its presence is
        // checked separately.
        QCOMPARE(request.hasHeader("Cookie"), !cookie.isEmpty());
        QCOMPARE(request.header("Cookie"), cookie);
        QVERIFY(waitUntil([&] { return m_form.toasts() == QStringList{u"提交成功"_qs}; }));
    }

    // A word still being composed in an input method is committed before the form is read,
    // in either input: the request carries the whole text, and nothing arrives twice.
    void composingWordsAreSentWhole_data()
    {
        QTest::addColumn<QString>("typedSuggestion");
        QTest::addColumn<QString>("composedSuggestion");
        QTest::addColumn<QString>("typedContact");
        QTest::addColumn<QString>("composedContact");

        // Here nothing is typed as contact, yet typing the empty string still moves the focus, so
        // the word is left composing in an input that is no longer focused.
        QTest::newRow("suggestion") << u"我觉得"_qs << u"很好用"_qs << QString() << QString();
        QTest::newRow("contact") << u"好用"_qs << QString() << u"138"_qs << u"0000"_qs;
        QTest::newRow("both, the first one left") << QString() << u"建议"_qs << u"微信 "_qs << u"张三"_qs;
    }
    void composingWordsAreSentWhole()
    {
        QFETCH(QString, typedSuggestion);
        QFETCH(QString, composedSuggestion);
        QFETCH(QString, typedContact);
        QFETCH(QString, composedContact);

        QVERIFY(openForm(paramsFrom(R"({"Cookie":"sid=1"})")));
        Form::type(m_form.suggestion, typedSuggestion);
        if (!composedSuggestion.isEmpty())
            Form::compose(m_form.suggestion, composedSuggestion);
        Form::type(m_form.contact, typedContact);
        if (!composedContact.isEmpty())
            Form::compose(m_form.contact, composedContact);
        // The focus is on the contact input by now, and the composed word is still outside the
        // suggestion's text. Without this check the test could pass with a word that was committed
        // too early.
        QCOMPARE(m_form.suggestion->property("text").toString(), typedSuggestion); // still composing
        m_host->tap(m_form.submit);

        QVERIFY(waitUntil([&] { return m_server->requests().size() == 1; }));
        // In the row "suggestion", 我觉得 is typed and 很好用 composed, so the content must be 我觉得很好用.
        const Json expected = Json{{"content", (typedSuggestion + composedSuggestion).toStdString()},
                                   {"phone", (typedContact + composedContact).toStdString()}};
        QCOMPARE(QString::fromUtf8(m_server->requests().constFirst().body), QString::fromStdString(expected.dump()));
        QCOMPARE(m_form.suggestion->property("text").toString(), typedSuggestion + composedSuggestion);
        // Once committed, the word must leave the preedit text, or it would be shown twice.
        QCOMPARE(m_form.contact->property("preeditText").toString(), QString());
    }

    // What a screen reader finds on the form, and the page's title offered to the host.
    void screenReaderFindsEveryControl()
    {
        QVERIFY(openForm(paramsFrom(R"({"Cookie":"sid=1"})")));
        QCOMPARE(test::tappablesWithoutRoleOrName(&m_host->window), QStringList());
        QStringList lines = test::describeTree(test::accessibilityTree(&m_host->window));
        lines.removeFirst(); // the window
        // The whole list is compared, so an extra control or a changed reading order fails too.
        QCOMPARE(lines, (QStringList{u"Pane 意见与建议"_qs, u"Button 返回"_qs, u"Heading 意见与建议"_qs,
                                     u"EditableText 意见与建议"_qs, u"EditableText 联系方式"_qs, u"Button 提交"_qs}));
        QCOMPARE(m_host->titles, QStringList{m_form.container->uniqueId() + u" 意见与建议"_qs});

        // The answer's toast is announced, in the body text size of this page's own plain theme.
        m_host->tap(m_form.submit);
        QVERIFY(waitUntil([&] { return !m_form.toasts().isEmpty(); }));
        // The tree is read again because the first one was taken before the toast existed.
        const auto tree = test::accessibilityTree(&m_host->window);
        const test::AccessibleNode *toast = test::nodeNamed(tree, u"提交成功"_qs);
        QVERIFY(toast);
        QCOMPARE(toast->role, QAccessible::AlertMessage);
        auto *text = test::itemNamed(m_form.container->overlay(), u"toastText"_qs);
        QCOMPARE(text->property("font").value<QFont>().pixelSize(), 14);
    }

    // What the user sees for each kind of answer, and whether the page asks to close.
    void answers_data()
    {
        // Each row pairs an answer with the toast it must show, whether the page asks to close,
        // and whether an error line is printed.
        QTest::addColumn<ScriptedReply>("reply");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("errorPrinted");

        QTest::newRow("accepted") << envelope(0, "ok") << u"提交成功"_qs << true << false;
        // A refusal in a readable envelope shows the server's own message, keeps the page open and
        // prints no error.
        QTest::newRow("refused") << envelope(40101, "请先登录后再提交") << u"请先登录后再提交"_qs << false << false;
        // With status 500 the envelope's message is not shown; the user gets the fixed failure
        // text instead.
        QTest::newRow("server error") << envelope(50001, "服务器繁忙", 500) << u"提交失败"_qs << false << true;
        ScriptedReply notJson;
        // No message can be read from this body, so the outcome is the same as for a server error.
        notJson.body = "<html>502</html>";
        QTest::newRow("unreadable answer") << notJson << u"提交失败"_qs << false << true;
    }
    void answers()
    {
        QFETCH(ScriptedReply, reply);
        QFETCH(QString, toast);
        QFETCH(bool, closes);
        QFETCH(bool, errorPrinted);

        // Takes the place of the default reply from init() for the one request this test sends.
        m_server->enqueue(reply);
        QVERIFY(openForm(paramsFrom(R"({"Cookie":"sid=1"})")));
        Form::type(m_form.suggestion, u"好用"_qs);
        // Has to start before the tap, so that nothing printed while the answer is handled is
        // missed.
        ConsoleCapture console;
        m_host->tap(m_form.submit);

        QVERIFY(waitUntil([&] { return !m_form.toasts().isEmpty(); }));
        QCOMPARE(m_form.toasts(), QStringList{toast});
        // One more round of events after the toast, so that a close which follows it is seen, also
        // in the rows where none may come.
        test::processEvents();
        QCOMPARE(m_host->closes, closes ? QStringList{m_form.container->uniqueId()} : QStringList());
        // Nothing of the form is cleared, whatever the answer.
        QCOMPARE(m_form.suggestion->property("text").toString(), u"好用"_qs);
        const bool printed = std::any_of(console.lines().begin(), console.lines().end(),
                                         [](const QString &l) { return l.startsWith(u"ClientError"_qs); });
        QCOMPARE(printed, errorPrinted);
    }

    // The page is opened while the address leads nowhere, and its second tap reaches the server.
    // So the address must be read at each send and not kept from the opening, and the failed
    // attempt must leave the text in place.
    void serverDownFailsAndTheFormSendsAgain()
    {
        ApiSettings::setBaseAddress(u"http://127.0.0.1:%1"_qs.arg(closedPort()));
        QVERIFY(openForm(paramsFrom(R"({"Cookie":"sid=1"})")));
        Form::type(m_form.suggestion, u"再试一次"_qs);
        ConsoleCapture console;
        m_host->tap(m_form.submit);
        QVERIFY(waitUntil([&] { return m_form.toasts() == QStringList{u"提交失败"_qs}; }));
        QVERIFY(std::any_of(console.lines().begin(), console.lines().end(),
                            [](const QString &l) { return l.startsWith(u"ClientError"_qs); }));
        QVERIFY(m_host->closes.isEmpty());

        ApiSettings::setBaseAddress(m_server->address());
        m_host->tap(m_form.submit);
        // The first attempt never reached this server, so the count is 1 and not 2.
        QVERIFY(waitUntil([&] { return m_server->requests().size() == 1; }));
        QVERIFY(m_server->requests().constFirst().body.contains("再试一次"));
        QVERIFY(waitUntil([&] { return m_host->closes.size() == 1; }));
    }

    // The second tap comes without waiting for the first answer. Both requests go out and both
    // answers show a toast.
    void everyTapSends()
    {
        QVERIFY(openForm(paramsFrom(R"({"Cookie":"sid=1"})")));
        m_host->tap(m_form.submit);
        m_host->tap(m_form.submit);
        QVERIFY(waitUntil([&] { return m_form.toasts().size() == 2; }));
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(m_form.toasts(), (QStringList{u"提交成功"_qs, u"提交成功"_qs}));
        QCOMPARE(m_host->closes.size(), 1); // one close per page, however many answers come
    }

    void backClosesWithoutSending()
    {
        QVERIFY(openForm(paramsFrom(R"({"Cookie":"sid=1"})")));
        Form::type(m_form.suggestion, u"不发送"_qs);
        m_host->tap(m_form.back);
        // The close is expected straight after the tap, without waiting, since no answer is
        // involved.
        QCOMPARE(m_host->closes, QStringList{m_form.container->uniqueId()});
        // Gives a stray request time to arrive; checked at once, the list would be empty in any
        // case.
        QTest::qWait(200);
        QVERIFY(m_server->requests().isEmpty());
    }

    // The server answers after the host has removed the page: nothing of the page is touched
    // (a sanitizer build catches any use of freed memory) and no close is asked for.
    void answerAfterThePageIsGone()
    {
        QTemporaryDir dir;
        // The delay of 300 ms keeps the answer back until the page has been released. The
        // directory is declared before the server, so it is removed only after the server is gone.
        dev::DevServer server({.port = 0, .delayMs = 300, .storePath = dir.filePath(u"s.jsonl"_qs)});
        QVERIFY(server.start());
        ApiSettings::setBaseAddress(server.baseAddress());
        QVERIFY(openForm(paramsFrom(R"({"Cookie":"sid=late"})")));
        Form::type(m_form.suggestion, u"迟到的回答"_qs);
        ConsoleCapture console;
        m_host->tap(m_form.submit);
        QVERIFY(m_host->release(m_form.container));
        // The released items must not be reached through these pointers again, and cleanup() must
        // not release the page twice.
        m_form = {};
        // With the page gone no toast can tell that the answer arrived, so a printed line serves
        // as the signal.
        QVERIFY(waitUntil([&] { return console.contains(u"相应之前"_qs); })); // the answer is in
        test::processEvents();
        QVERIFY(m_host->closes.isEmpty());
        // The store file shows that the suggestion did reach the server, so the test was not
        // passed by a request that was never sent.
        QVERIFY(QFile::exists(server.storePath()));
    }
};

// The tests open windows, so they need a GUI application and not just a core one.
QTEST_MAIN(TestCommentSuggest)
#include "tst_comment_suggest.moc"
