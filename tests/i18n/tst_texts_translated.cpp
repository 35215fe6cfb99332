// Every text a screen shows goes through Qt's translation functions. Under a translator that
// marks each text it is asked for, every screen and state is walked (texts, placeholders,
// screen-reader names, descriptions and actions, toasts, the title offered to the host): any
// Chinese left outside a mark was written without a translation call. The data the fixtures
// serve is plain ASCII, so whatever Chinese shows is the module's own. Console lines must stay
// untranslated. scripts/check-translations runs this beside its check of the .ts files.
#include "tests/i18n/I18nTestKit.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowHost.h"

#include "album/page/AlbumPage.h"
#include "album/page/AlbumState.h"
#include "bridge/PageContainer.h"
#include "common/i18n/Language.h"

#include <plivet/ApiSettings.h>
#include <plivet/HostEnvironment.h>
#include <plivet/Platform.h>

#include <QAccessible>
#include <QImage>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace plivet;
using namespace plivet::test;

namespace {

constexpr QChar kOpen = u'⟦';
constexpr QChar kClose = u'⟧';

// Answers every lookup with the source text between marks.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return kOpen + QString::fromUtf8(sourceText) + kClose;
    }
    [[nodiscard]] bool isEmpty() const override { return false; }
};

// What is left of a text once every marked part is taken out (marks nest: "出错：%1" around
// the failure's own text).
QString unmarked(QString text)
{
    static const QRegularExpression innermost(u"⟦[^⟦⟧]*⟧"_qs);
    for (;;) {
        const QString next = QString(text).remove(innermost);
        if (next == text)
            return text;
        text = next;
    }
}

bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    return false;
}

QByteArray envelope(const Json &data)
{
    return QByteArray::fromStdString(Json{{"error", 0}, {"message", "ok"}, {"data", data}}.dump());
}

} // namespace

class TestTextsTranslated : public QObject
{
    Q_OBJECT

    ScriptedServer m_server;
    std::unique_ptr<WindowHost> m_host;
    MarkingTranslator m_marking;
    QHash<QString, QByteArray> m_answers;
    QStringList m_findings;

    // Every text on the container's screen now, with the title it offered the host.
    void walk(PageContainer *page, const QString &state)
    {
        QStringList texts = screenTexts({page->pageItem(), page->overlay()});
        texts << page->pageItem()->property("title").toString();
        for (const QString &text : std::as_const(texts)) {
            if (hasChinese(unmarked(text)))
                m_findings << state + u": "_qs + text;
        }
    }
    void expectNoFindings()
    {
        QVERIFY2(m_findings.isEmpty(), qPrintable(u"shown without a translation call:\n"_qs + m_findings.join(u'\n')));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        m_server.serve(u"/api/"_qs, [this](const dev::DevHttpRequest &request) {
            const auto it = m_answers.constFind(request.path());
            return it == m_answers.cend() ? dev::DevHttpResponse::json("{}", 404)
                                          : dev::DevHttpResponse{200, {{"Content-Type", "application/json"}}, *it};
        });
        ApiSettings::setBaseAddress(m_server.address());
        Platform::setAndroid(false);
        setLocale(QLocale(QLocale::Chinese, QLocale::China));
        QCoreApplication::installTranslator(&m_marking);
        m_host = std::make_unique<WindowHost>();
    }
    void cleanupTestCase()
    {
        m_host.reset();
        QCoreApplication::removeTranslator(&m_marking);
    }
    void init() { m_findings.clear(); }

    void prestige()
    {
        const Json tag = {{"tag_id", 1}, {"tag_name", "tag"}, {"level", 2}, {"light_badge", ""}, {"gray_badge", ""}};
        m_answers[u"/api/v1/reputations"_qs] = envelope(
            {{"introduce", Json::array({{{"question", "question"}, {"answer", "answer"}}})},
             {"reputations", Json::array({{{"category", "category"}, {"expert_tags", Json::array({tag})}}})}});
        PageContainer *page = m_host->open(u"prestige"_qs, paramsFrom(R"({"cookie":"k","userId":7})"));
        QVERIFY(page);
        QVERIFY(waitUntil([&] { return screenTexts({page->pageItem()}).contains(u"category"_qs); }));
        walk(page, u"reputations"_qs);
        QVERIFY(m_host->release(page));

        // A parameter missing: the toast that says which.
        page = m_host->open(u"prestige"_qs, paramsFrom(R"({"cookie":"k"})"));
        QVERIFY(page);
        QVERIFY(waitUntil([&] { return !WindowHost::toastTexts(page).isEmpty(); }));
        walk(page, u"parameter toast"_qs);
        QVERIFY(m_host->release(page));
        expectNoFindings();
    }

    void errorPages()
    {
        for (const QByteArray params : {QByteArray("none"), QByteArray(R"({"cookie":"k","userId":"seven"})")}) {
            PageContainer *page = m_host->open(u"prestige"_qs, paramsFrom(params));
            QVERIFY(page);
            walk(page, u"error page "_qs + QString::fromUtf8(params));
            QVERIFY(m_host->release(page));
        }
        expectNoFindings();
    }

    void album()
    {
        QTemporaryDir folder;
        const List pictures = pictureFiles(folder, 2);
        QCOMPARE(pictures.size(), size_t(2));
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, Map{{u"IsVessikAlbumAllImages"_qs, pictures}, {u"folder"_qs, pictures}});
        native.answerValue(u"native_camera"_qs, ChannelValue());
        PageContainer *page = m_host->open(u"album"_qs, paramsFrom(R"({"needCamera":true,"maxCount":1})"));
        QVERIFY(page);
        AlbumState *state = qobject_cast<AlbumPage *>(page->page())->state();
        auto *grid = page->pageItem()->findChild<QQuickItem *>(u"albumGrid"_qs);
        QVERIFY(grid);
        QVERIFY(waitUntil([&] { return grid->isVisible() && grid->property("count").toInt() == 4; }));
        walk(page, u"grid"_qs);

        state->changPopState();
        QVERIFY(waitUntil([&] { return !itemsNamed(page->pageItem(), u"albumDirRow"_qs).isEmpty(); }));
        walk(page, u"folders"_qs);
        state->changPopState();

        state->tapCell(2);
        state->tapCell(3); // one more than the limit: the toast
        QVERIFY(waitUntil([&] { return !WindowHost::toastTexts(page).isEmpty(); }));
        walk(page, u"selection full"_qs);

        state->tapCell(0); // the camera answers without a photo: the toast
        QVERIFY(waitUntil([&] { return WindowHost::toastTexts(page).size() >= 2; }));
        walk(page, u"no photo taken"_qs);

        state->previewCell(2);
        QVERIFY(waitUntil([&] { return itemNamed(page->pageItem(), u"previewPager"_qs) != nullptr; }));
        walk(page, u"preview"_qs);
        QVERIFY(m_host->release(page));
        expectNoFindings();
    }

    void messages()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const Json notice = {{"type", "notification"}, {"id", 1}, {"time", now}, {"title", "notice"}, {"content", "text"}};
        const Json message = {{"type", "message"}, {"id", 2}, {"time", now}, {"sender", "sender"},
                              {"avatar", ""}, {"content", "content"}, {"unread", 3}};
        const Json unknown = {{"type", "poll"}, {"id", 3}};
        m_answers[u"/api/v1/messages/newest"_qs] = envelope({{"list", Json::array({notice})}});
        m_answers[u"/api/v1/messages"_qs] = envelope({{"list", Json::array({message, unknown})}, {"has_more", false}});
        const QByteArray params = QByteArray::fromStdString(Json{{"Cookie", "c"}, {"host", toStd(m_server.address())}}.dump());
        PageContainer *page = m_host->open(u"message_home"_qs, paramsFrom(params));
        QVERIFY(page);
        QVERIFY(waitUntil([&] { return screenTexts({page->pageItem()}).contains(u"content"_qs); }));
        walk(page, u"rows"_qs);

        // A failing refresh: the toast and what a screen reader hears.
        m_answers.remove(u"/api/v1/messages/newest"_qs);
        m_answers.remove(u"/api/v1/messages"_qs);
        QAccessibleInterface *area = QAccessible::queryAccessibleInterface(itemNamed(page->pageItem(), u"messageListArea"_qs));
        QVERIFY(area && area->actionInterface());
        const QStringList actions = area->actionInterface()->actionNames();
        QVERIFY(!actions.isEmpty());
        // The refresh; refused (and announced) while the header still shows the last one's end.
        QVERIFY(waitUntil([&] {
            if (WindowHost::toastTexts(page).isEmpty())
                area->actionInterface()->doAction(actions.first());
            return !WindowHost::toastTexts(page).isEmpty();
        }, 10000));
        walk(page, u"failed refresh"_qs);
        QVERIFY(m_host->release(page));
        expectNoFindings();
    }

    void feedback()
    {
        m_answers[u"/api/v1/suggestion"_qs] = envelope(nullptr);
        PageContainer *page = m_host->open(u"comment_suggest"_qs, paramsFrom(R"({"Cookie":"c"})"));
        QVERIFY(page);
        walk(page, u"form"_qs);
        itemNamed(page->pageItem(), u"suggestionInput"_qs)->setProperty("text", u"idea"_qs);
        m_host->tap(itemNamed(page->pageItem(), u"submitButton"_qs));
        QVERIFY(waitUntil([&] { return !WindowHost::toastTexts(page).isEmpty(); }));
        walk(page, u"submitted"_qs);
        QVERIFY(m_host->release(page));
        expectNoFindings();
    }

    // The console's lines are for developers: never translated, whatever the screens speak.
    void consoleLinesStayAsWritten()
    {
        ConsoleCapture console;
        m_answers.clear();
        PageContainer *page = m_host->open(u"prestige"_qs, paramsFrom(R"({"cookie":"k","userId":7})"));
        QVERIFY(page);
        QVERIFY(waitUntil([&] { return console.lines().size() >= 3; }));
        QVERIFY(m_host->release(page));
        for (const QString &line : console.lines())
            QVERIFY2(!line.contains(kOpen), qPrintable(line));
    }
};

QTEST_MAIN(TestTextsTranslated)
#include "tst_texts_translated.moc"
