// Text from outside the module, laced with markup, on every screen and in toasts: it must show
// as it stands (angle brackets and all) and fetch nothing. The server records every request;
// only the API calls and the pictures that avatar and badge fields name may reach it.
// Each screen, in the light and the dark look, is then read item by item (ScreenLook): every
// text item is plain text, every colour is the theme's, every text size follows the text scale.
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowHost.h"
#include "tests/album/AlbumTestKit.h"
#include "tests/ui/ScreenLook.h"
#include "album/page/AlbumPage.h"
#include "album/page/AlbumState.h"
#include "devserver/PngBytes.h"
#include "bridge/PageContainer.h"
#include "common/net/NetUtil.h"
#include <plivet/ApiSettings.h>
#include <plivet/HostEnvironment.h>
#include <plivet/Platform.h>

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace plivet;
using namespace plivet::test;

namespace {

constexpr int kPlainText = 0; // Text.PlainText

// A text as a hostile server or native half would send it: a remote picture, a tag, an entity.
QString hostile(const ScriptedServer &server, const QString &field)
{
    return u"<img src=\"%1/trap/%2.png\"><b>%2</b> &amp; <i>x</i>"_qs.arg(server.address(), field);
}

QByteArray envelope(const Json &data)
{
    return QByteArray::fromStdString(Json{{"error", 0}, {"message", "ok"}, {"data", data}}.dump());
}

QByteArray refusal(const QString &message)
{
    return QByteArray::fromStdString(Json{{"error", 40101}, {"message", toStd(message)}}.dump());
}

dev::DevHttpResponse jsonAnswer(const QByteArray &body)
{
    return {200, {{"Content-Type", "application/json; charset=utf-8"}}, body};
}

void collectTexts(QQuickItem *item, const QString &literal, QList<QQuickItem *> &found)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && item->property("text").toString().contains(literal))
        found << item;
    for (QQuickItem *child : item->childItems())
        collectTexts(child, literal, found);
}

// Every visible text item under `roots` whose text contains `literal`.
QList<QQuickItem *> textsShowing(const QList<QQuickItem *> &roots, const QString &literal)
{
    QList<QQuickItem *> found;
    for (QQuickItem *root : roots)
        collectTexts(root, literal, found);
    return found;
}

// What `look` finds wrong with the screen under `roots`, and whether its texts follow a larger
// text scale; the scale is back to 1 afterwards.
QStringList lookFaults(ScreenLook &look, const QList<QQuickItem *> &roots)
{
    QStringList faults = look.faults(roots);
    const ScreenLook::TextSizes sizes = look.textSizes(roots);
    setTextScale(1.5);
    faults << ScreenLook::sizeFaults(sizes, 1.5);
    setTextScale(1.0);
    return faults;
}

// Releases the page however the case ends, before the scripted native half goes away.
struct OpenedPage
{
    WindowHost &host;
    PageContainer *container = nullptr;
    ~OpenedPage() { host.release(container); }
};

} // namespace

class TestOutsideText : public QObject
{
    Q_OBJECT

    ScriptedServer m_server;
    std::unique_ptr<WindowHost> m_host;
    // What the API answers for each path of the current case; other API paths get a 404.
    QHash<QString, QByteArray> m_answers;
    int m_case = 0;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_server.serve(u"/api/"_qs, [this](const dev::DevHttpRequest &request) {
            const auto it = m_answers.constFind(request.path());
            return it == m_answers.cend() ? dev::DevHttpResponse::json("{}", 404) : jsonAnswer(*it);
        });
        m_server.serve(u"/pictures/"_qs, [](const dev::DevHttpRequest &) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            return dev::DevHttpResponse{200, {{"Content-Type", "image/png"}}, dev::pngBytes(image)};
        });
        ApiSettings::setBaseAddress(m_server.address());
        Platform::setAndroid(false);
        m_host = std::make_unique<WindowHost>();
    }
    void cleanupTestCase()
    {
        m_host.reset();
        setColorScheme(ColorScheme::Light);
    }

    void drawnAsItStands_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("dark");
        const std::pair<const char *, QString> screens[] = {
            {"prestige: introduction, category and tags", u"prestige list"_qs},
            {"prestige: the server's message", u"prestige message"_qs},
            {"prestige without parameters: the error page", u"error page"_qs},
            {"album: a folder's name, the folder list, the preview", u"album"_qs},
            {"message_home: senders, contents, notices", u"message rows"_qs},
            {"message_home: a refusal in a toast", u"message toast"_qs},
            {"comment_suggest: the server's answer in a toast", u"feedback toast"_qs},
        };
        for (const bool dark : {false, true}) {
            for (const auto &[name, screen] : screens)
                QTest::addRow("%s, %s", name, dark ? "dark" : "light") << screen << dark;
        }
    }
    void drawnAsItStands()
    {
        QFETCH(QString, screen);
        QFETCH(bool, dark);
        setColorScheme(dark ? ColorScheme::Dark : ColorScheme::Light);
        // A picture address of this case alone, so no cache answers in the server's place.
        const QString picturePath = u"/pictures/p%1.png"_qs.arg(++m_case);
        const QString pictureUrl = m_server.address() + picturePath;
        const auto h = [&](const char *field) { return hostile(m_server, QString::fromLatin1(field)); };
        m_answers.clear();
        QStringList literals;
        QString route;
        QByteArray params = "{}";
        std::unique_ptr<ScriptedMediaHost> native;
        QTemporaryDir pictures;

        if (screen == u"error page") {
            route = u"prestige"_qs;
            params = "none";
        } else if (screen.startsWith(u"prestige")) {
            route = u"prestige"_qs;
            params = R"({"cookie":"k","userId":7})";
            if (screen == u"prestige list") {
                const Json tag = {{"tag_id", 1}, {"tag_name", toStd(h("tag"))}, {"level", 2},
                                  {"light_badge", toStd(pictureUrl)}, {"gray_badge", toStd(pictureUrl)}};
                const Json data = {{"introduce", Json::array({{{"question", toStd(h("question"))}, {"answer", toStd(h("answer"))}}})},
                                   {"reputations", Json::array({{{"category", toStd(h("category"))},
                                                                 {"expert_tags", Json::array({tag})}}})}};
                m_answers[u"/api/v1/reputations"_qs] = envelope(data);
                literals = {h("question"), h("answer"), h("category"), h("tag")};
            } else {
                m_answers[u"/api/v1/reputations"_qs] = refusal(h("message"));
                literals = {h("message")};
            }
        } else if (screen == u"album") {
            route = u"album"_qs;
            params = R"({"needCamera":true})"; // the camera tiles too
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::darkYellow);
            const QString file = pictures.filePath(u"p.jpg"_qs);
            QVERIFY(image.save(file, "JPEG"));
            native = std::make_unique<ScriptedMediaHost>();
            native->answerValue(u"scan_image_picker"_qs,
                                Map{{u"IsVessikAlbumAllImages"_qs, List{picture(file, file)}},
                                    {h("folder"), List{picture(file, file)}}});
            literals = {h("folder")};
        } else if (screen.startsWith(u"message")) {
            route = u"message_home"_qs;
            params = QByteArray::fromStdString(Json{{"Cookie", "c"}, {"host", toStd(m_server.address())}}.dump());
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            if (screen == u"message rows") {
                const Json notice = {{"type", "notification"}, {"id", 1}, {"time", now},
                                     {"title", toStd(h("noticeTitle"))}, {"content", toStd(h("noticeContent"))}};
                const Json message = {{"type", "message"}, {"id", 2}, {"time", now}, {"sender", toStd(h("sender"))},
                                      {"avatar", toStd(pictureUrl)}, {"content", toStd(h("content"))}, {"unread", 3}};
                m_answers[u"/api/v1/messages/newest"_qs] = envelope({{"list", Json::array({notice})}});
                m_answers[u"/api/v1/messages"_qs] = envelope({{"list", Json::array({message})}, {"has_more", false}});
                literals = {h("noticeTitle"), h("noticeContent"), h("sender"), h("content")};
            } else {
                m_answers[u"/api/v1/messages/newest"_qs] = refusal(h("refusal"));
                literals = {h("refusal")};
            }
        } else {
            route = u"comment_suggest"_qs;
            params = R"({"Cookie":"c"})";
            m_answers[u"/api/v1/suggestion"_qs] = refusal(h("answer"));
            literals = {h("answer")};
        }

        const qsizetype servedBefore = m_server.servedPaths().size();
        const qsizetype requestsBefore = m_server.requests().size();
        OpenedPage page{*m_host, m_host->open(route, paramsFrom(params))};
        PageContainer *container = page.container;
        QVERIFY(container);
        const QList<QQuickItem *> roots{container->pageItem(), container->overlay()};
        const auto shown = [&](const QString &literal) { return !textsShowing(roots, literal).isEmpty(); };
        ScreenLook look(qmlEngine(container->pageItem()));
        const auto looksRight = [&](const char *state) {
            const QStringList faults = lookFaults(look, roots);
            for (const QString &fault : faults)
                qWarning().noquote() << state << fault;
            return faults.isEmpty();
        };

        if (route == u"album") { // the folder's name shows in the pop-up
            QVERIFY(waitUntil([&] { QQuickItem *grid = itemNamed(roots[0], u"albumGrid"_qs); return grid && grid->isVisible(); }));
            m_host->tap(itemNamed(roots[0], u"albumTitle"_qs));
            QVERIFY(waitUntil([&] { return shown(literals[0]); }));
            QVERIFY(looksRight("the folder list:"));
            // Choosing the folder puts its name into the title.
            for (QQuickItem *row : itemsNamed(roots[0], u"albumDirRow"_qs)) {
                if (row->property("label").toString().startsWith(literals[0]))
                    m_host->tap(row);
            }
            QVERIFY(waitUntil([&] { return itemNamed(roots[0], u"albumTitle"_qs)->property("text").toString() == literals[0]; }));
            QVERIFY(waitUntil([&] { return itemNamed(roots[0], u"albumGrid"_qs) && !itemNamed(roots[0], u"albumDirRow"_qs); }));
        } else if (route == u"comment_suggest") { // the answer comes after a submission
            m_host->tap(itemNamed(roots[0], u"submitButton"_qs));
        }
        for (const QString &literal : std::as_const(literals))
            QVERIFY2(waitUntil([&] { return shown(literal); }), qPrintable(u"not on screen: "_qs + literal));
        if (screen == u"prestige list" || screen == u"message rows") {
            QVERIFY(waitUntil([&] {
                return m_server.servedPaths().mid(servedBefore).contains(picturePath);
            }));
        }
        // Give a picture named in markup every chance to be asked for.
        waitUntil([&] { return m_server.requests().size() > requestsBefore; }, 1000);

        QStringList fetched;
        for (const dev::DevHttpRequest &request : m_server.requests().mid(requestsBefore))
            fetched << request.path();
        QVERIFY2(fetched.isEmpty(), qPrintable(u"fetched because of markup: "_qs + fetched.join(u", "_qs)));
        for (const QString &literal : std::as_const(literals)) {
            for (QQuickItem *text : textsShowing(roots, literal)) {
                QVERIFY2(text->property("textFormat").toInt() == kPlainText,
                         qPrintable(u"read as markup by %1: %2"_qs.arg(text->objectName(), literal)));
            }
        }
        if (screen == u"error page")
            QVERIFY(waitUntil([&] { return itemNamed(roots[0], u"errorMessage"_qs) != nullptr; }));
        QVERIFY(looksRight("the screen:"));
        if (route == u"album") { // the preview of the first picture
            auto *album = qobject_cast<AlbumPage *>(container->page());
            QVERIFY(album);
            album->state()->previewCell(2); // after the two camera tiles
            QVERIFY(waitUntil([&] {
                QQuickItem *picture = itemNamed(roots[0], u"previewPicture"_qs);
                return picture && picture->property("status").toInt() == 1; // Image.Ready
            }));
            QVERIFY(looksRight("the preview:"));
        }
    }
};

QTEST_MAIN(TestOutsideText)
#include "tst_outside_text.moc"
