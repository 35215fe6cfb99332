// The screens in the host's language: every route and the error page in English, an open page
// following a change of locale (its texts and the title the host gets), Traditional Chinese,
// a locale without a translation keeping the source texts, message times and counts by
// locale, and the mirrored layout of a right-to-left locale.
#include "tests/i18n/I18nTestKit.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WindowHost.h"

#include "album/page/AlbumDirModel.h"
#include "bridge/PageContainer.h"
#include "common/i18n/Language.h"
#include "common/i18n/MonthDay.h"
#include "message/home/MessageRow.h"

#include <plivet/ApiSettings.h>
#include <plivet/HostEnvironment.h>
#include <plivet/Platform.h>

#include <QImage>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace plivet;
using namespace plivet::test;

namespace {

const QLocale kChina(QLocale::Chinese, QLocale::China);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kTaiwan(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan);
const QLocale kGerman(QLocale::German, QLocale::Germany); // no translation of the module's own
const QLocale kHebrew(QLocale::Hebrew, QLocale::Israel);

// A closed port: requests fail at once, and no server of another test answers them.
const QString kNowhere = u"http://127.0.0.1:9"_qs;

qint64 msOf(const QDateTime &time)
{
    return time.toMSecsSinceEpoch();
}

QString lastTitleOffered(const WindowHost &host, const PageContainer *container)
{
    const QString prefix = container->uniqueId() + u' ';
    for (auto it = host.titles.crbegin(); it != host.titles.crend(); ++it) {
        if (it->startsWith(prefix))
            return it->mid(prefix.size());
    }
    return {};
}

qreal sceneX(const QQuickItem *item)
{
    return item->mapToScene(QPointF(0, 0)).x();
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

    std::unique_ptr<WindowHost> m_host;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        ApiSettings::setBaseAddress(kNowhere);
        Platform::setAndroid(false);
    }
    void init()
    {
        setLocale(kChina);
        m_host = std::make_unique<WindowHost>();
    }
    void cleanup()
    {
        m_host.reset();
        setLocale(kChina);
        setSafeAreaInsets({});
    }

    void screens_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("chinese");     // the title in the source texts
        QTest::addColumn<QString>("english");     // the title in English
        QTest::addColumn<QString>("traditional"); // the title in Traditional Chinese
        QTest::addColumn<QString>("englishText"); // another text the page shows in English
        QTest::newRow("prestige") << u"prestige"_qs << QByteArray(R"({"cookie":"k","userId":7})")
                                  << u"我的专家声望"_qs << u"My Expert Reputation"_qs << u"我的專家聲望"_qs << u"Back"_qs;
        QTest::newRow("album") << u"album"_qs << QByteArray(R"({"needCamera":true,"maxCount":2})")
                               << u"全部相片"_qs << u"All Photos"_qs << u"全部相片"_qs << u"Next"_qs;
        QTest::newRow("message_home") << u"message_home"_qs
                                      << (u"{\"Cookie\":\"c\",\"host\":\""_qs + kNowhere + u"\"}"_qs).toUtf8()
                                      << u"消息"_qs << u"Messages"_qs << u"訊息"_qs << u"Message list"_qs;
        QTest::newRow("comment_suggest") << u"comment_suggest"_qs << QByteArray(R"({"Cookie":"c"})")
                                         << u"意见与建议"_qs << u"Feedback"_qs << u"意見與建議"_qs << u"Submit"_qs;
        QTest::newRow("error page") << u"prestige"_qs << QByteArray("none") << u"出错页面"_qs << u"Error"_qs
                                    << u"錯誤頁面"_qs << u"Error: no parameters were passed"_qs;
    }

    // Opened while the host's locale is English: English from the first frame.
    void screens()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, params);
        QFETCH(QString, english);
        QFETCH(QString, englishText);

        setLocale(kEnglish);
        PageContainer *page = m_host->open(route, paramsFrom(params));
        QVERIFY(page);
        QCOMPARE(page->pageItem()->property("title").toString(), english);
        QVERIFY(waitUntil([&] { return lastTitleOffered(*m_host, page) == english; }));
        const QStringList texts = screenTexts({page->pageItem(), page->overlay()});
        QVERIFY2(texts.contains(englishText), qPrintable(texts.join(u" | "_qs)));
        QVERIFY(m_host->release(page));
    }

    // One open page through every kind of change: it follows each at once, and the host is
    // offered each new title.
    void switchingAnOpenPage_data() { screens_data(); }
    void switchingAnOpenPage()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, params);
        QFETCH(QString, chinese);
        QFETCH(QString, english);
        QFETCH(QString, traditional);
        QFETCH(QString, englishText);

        PageContainer *page = m_host->open(route, paramsFrom(params));
        QVERIFY(page);
        const QList<QQuickItem *> roots{page->pageItem(), page->overlay()};
        QVERIFY(waitUntil([&] { return lastTitleOffered(*m_host, page) == chinese; }));
        QVERIFY(!screenTexts(roots).contains(englishText));

        setLocale(kEnglish);
        QCOMPARE(page->pageItem()->property("title").toString(), english);
        QVERIFY(waitUntil([&] { return lastTitleOffered(*m_host, page) == english; }));
        QVERIFY(screenTexts(roots).contains(englishText));

        setLocale(kTaiwan);
        QVERIFY(waitUntil([&] { return lastTitleOffered(*m_host, page) == traditional; }));

        // No translation for German: the source texts, not the last language shown.
        setLocale(kGerman);
        QVERIFY(waitUntil([&] { return lastTitleOffered(*m_host, page) == chinese; }));
        QVERIFY(!screenTexts(roots).contains(englishText));
        QVERIFY(m_host->release(page));
    }

    void translationsFound_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("translation");
        QTest::newRow("en_US") << kEnglish << u"en"_qs;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << u"en"_qs;
        QTest::newRow("zh_TW") << kTaiwan << u"zh_Hant"_qs;
        QTest::newRow("zh_HK") << QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::HongKong) << u"zh_Hant"_qs;
        QTest::newRow("zh_CN: the source texts") << kChina << QString();
        QTest::newRow("zh_SG: the source texts") << QLocale(QLocale::Chinese, QLocale::Singapore) << QString();
        QTest::newRow("de_DE: none") << kGerman << QString();
        QTest::newRow("C: none") << QLocale::c() << QString();
    }
    void translationsFound()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, translation);
        setLocale(locale);
        QCOMPARE(Language::instance().translationName(), translation);
    }

    void messageTimes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<QString>("text");
        const auto at = [](int y, int m, int d, int h, int min) { return msOf(QDateTime(QDate(y, m, d), QTime(h, min))); };
        const struct
        {
            const char *name;
            QLocale locale;
            const char *sameDay, *dayBefore, *sameYear, *otherYear;
        } rows[] = {
            {"zh_CN", kChina, "08:05", "昨天", "1月3日", "2023/12/31"},
            {"zh_TW", kTaiwan, "08:05", "昨天", "1月3日", "2023/12/31"},
            {"en_US", kEnglish, "8:05 AM", "Yesterday", "Jan 3", "12/31/23"},
            // Without a translation the screen stays in the source texts, its dates with it.
            {"de_DE", kGerman, "08:05", "昨天", "1月3日", "2023/12/31"},
        };
        for (const auto &row : rows) {
            QTest::addRow("%s same day", row.name) << row.locale << at(2024, 5, 20, 8, 5) << QString::fromUtf8(row.sameDay);
            QTest::addRow("%s day before", row.name) << row.locale << at(2024, 5, 19, 23, 59) << QString::fromUtf8(row.dayBefore);
            QTest::addRow("%s same year", row.name) << row.locale << at(2024, 1, 3, 9, 0) << QString::fromUtf8(row.sameYear);
            QTest::addRow("%s other year", row.name) << row.locale << at(2023, 12, 31, 9, 0) << QString::fromUtf8(row.otherYear);
        }
    }
    void messageTimes()
    {
        QFETCH(QLocale, locale);
        QFETCH(qint64, time);
        QFETCH(QString, text);
        setLocale(locale);
        QCOMPARE(MessageRow::timeText(time, QDateTime(QDate(2024, 5, 20), QTime(12, 0))), text);
    }

    // Month and day in each locale's own order and words, from its long date format without
    // the year and the weekday, whatever side of the day they stand on.
    void monthDays_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("en_US: weekday first, year last") << kEnglish << u"Jan 3"_qs;
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << u"3 Jan"_qs;
        QTest::newRow("de_DE: a dot after the day") << kGerman << u"3. Jan."_qs;
        QTest::newRow("pt_BR: quoted words between") << QLocale(QLocale::Portuguese, QLocale::Brazil) << u"3 de jan."_qs;
        QTest::newRow("ru_RU: a word after the year") << QLocale(QLocale::Russian, QLocale::Russia) << u"3 янв."_qs;
        QTest::newRow("ja_JP: year first, weekday last") << QLocale(QLocale::Japanese, QLocale::Japan) << u"1月3日"_qs;
        QTest::newRow("ko_KR: a blank before the weekday") << QLocale(QLocale::Korean, QLocale::SouthKorea) << u"1월 3일"_qs;
        QTest::newRow("zh_CN") << kChina << u"1月3日"_qs;
    }
    void monthDays()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QCOMPARE(monthDay(locale, QDate(2024, 1, 3)), text);
    }

    // Counts in the words of the language, its plural forms included, and its digits: the
    // message list's and an album folder's alike.
    void counts_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("unread");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("folder");
        QTest::newRow("zh_CN 1") << kChina << qint64(1) << u"1条未读"_qs << u"1"_qs << u"Camera (1)"_qs;
        QTest::newRow("zh_CN 120") << kChina << qint64(120) << u"120条未读"_qs << u"99+"_qs << u"Camera (120)"_qs;
        QTest::newRow("zh_CN 5000") << kChina << qint64(5000) << u"5000条未读"_qs << u"99+"_qs << u"Camera (5000)"_qs;
        QTest::newRow("en_US 1") << kEnglish << qint64(1) << u"1 unread message"_qs << u"1"_qs << u"Camera (1)"_qs;
        QTest::newRow("en_US 1200") << kEnglish << qint64(1200) << u"1,200 unread messages"_qs << u"99+"_qs
                                    << u"Camera (1,200)"_qs;
        QTest::newRow("zh_TW 3") << kTaiwan << qint64(3) << u"3則未讀"_qs << u"3"_qs << u"Camera (3)"_qs;
    }
    void counts()
    {
        QFETCH(QLocale, locale);
        QFETCH(qint64, count);
        QFETCH(QString, unread);
        QFETCH(QString, badge);
        setLocale(locale);
        const QLocale numbers = Language::instance().formatLocale();
        QCOMPARE(MessageRow::unreadText(count, numbers), unread);
        QCOMPARE(MessageRow::badgeText(count, numbers), badge);
        QFETCH(QString, folder);
        QCOMPARE(AlbumDirModel::label({.dirName = u"Camera"_qs, .picCount = count, .dirKey = u"Camera"_qs}), folder);
    }

    // Insets belong to the device's edges: a mirrored screen keeps its body clear of the left
    // inset on the left, and its back control (now on the right) does not move for it.
    void sideInsetsStayOnTheirEdges_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QByteArray>("params");
        QTest::addColumn<QString>("body");
        QTest::newRow("prestige") << u"prestige"_qs << QByteArray(R"({"cookie":"k","userId":7})") << u"body"_qs;
        QTest::newRow("album") << u"album"_qs << QByteArray(R"({"needCamera":true,"maxCount":2})") << u"albumBody"_qs;
        QTest::newRow("message_home") << u"message_home"_qs
                                      << (u"{\"Cookie\":\"c\",\"host\":\""_qs + kNowhere + u"\"}"_qs).toUtf8()
                                      << u"messageListArea"_qs;
        QTest::newRow("comment_suggest") << u"comment_suggest"_qs << QByteArray(R"({"Cookie":"c"})")
                                         << u"feedbackBody"_qs;
        QTest::newRow("error page") << u"prestige"_qs << QByteArray("none") << u"errorMessage"_qs;
    }
    void sideInsetsStayOnTheirEdges()
    {
        QFETCH(QString, route);
        QFETCH(QByteArray, params);
        QFETCH(QString, body);

        setLocale(kHebrew);
        PageContainer *page = m_host->open(route, paramsFrom(params));
        QVERIFY(page);
        QQuickItem *bodyItem = page->pageItem()->findChild<QQuickItem *>(body);
        QVERIFY(bodyItem);
        const QQuickItem *back = itemNamed(page->pageItem(), u"backButton"_qs);
        const qreal backX = back ? sceneX(back) : 0;
        const qreal width = m_host->window.width();
        const auto sceneRect = [](const QQuickItem *item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const qreal centre = sceneRect(bodyItem).center().x();

        setSafeAreaInsets({.left = 30});
        const QRectF inset = sceneRect(bodyItem);
        if (body == u"errorMessage"_qs) {
            QCOMPARE(inset.center().x(), centre + 15); // centred between the insets
        } else {
            QCOMPARE(inset.left(), 30.0);
            QCOMPARE(inset.right(), width);
        }
        if (back)
            QCOMPARE(sceneX(back), backX);
        QVERIFY(m_host->release(page));
    }

    // Right to left the title bar and the grid run the other way; back to Chinese they turn
    // round again, on the same open page.
    void rightToLeftMirrorsTheLayout()
    {
        QTemporaryDir folder;
        const List pictures = pictureFiles(folder, 3);
        QCOMPARE(pictures.size(), size_t(3));
        ScriptedMediaHost native;
        native.answerValue(u"scan_image_picker"_qs, Map{{u"IsVessikAlbumAllImages"_qs, pictures}});

        setLocale(kHebrew);
        PageContainer *page = m_host->open(u"album"_qs, paramsFrom(R"({"needCamera":true,"maxCount":2})"));
        QVERIFY(page);
        QQuickItem *root = page->pageItem();
        QQuickItem *cancel = itemNamed(root, u"albumCancel"_qs);
        QQuickItem *next = itemNamed(root, u"albumNext"_qs);
        auto *grid = root->findChild<QQuickItem *>(u"albumGrid"_qs);
        QVERIFY(cancel && next && grid);
        QVERIFY(waitUntil([&] { return grid->isVisible() && grid->property("count").toInt() == 5; }));
        // Where the grid's first two cells start; the grid lays its cells out anew on a change.
        const auto cellsX = [&]() -> std::pair<qreal, qreal> {
            qreal first = -1, second = -1;
            for (QQuickItem *cell : itemsNamed(grid, u"albumCell"_qs)) {
                const int index = cell->property("index").toInt();
                if (index == 0 || index == 1)
                    (index == 0 ? first : second) = sceneX(cell);
            }
            return {first, second};
        };
        QVERIFY(waitUntil([&] { return cellsX().first >= 0 && cellsX().second >= 0; }));
        const qreal cellWidth = grid->property("cellWidth").toReal();

        QVERIFY(sceneX(cancel) > sceneX(next)); // "取消" on the right, "下一步" on the left
        auto [first, second] = cellsX();
        QVERIFY(first > second); // the grid fills its rows from the right
        QVERIFY(first + cellWidth >= root->width() - 2);

        setLocale(kChina);
        QVERIFY(waitUntil([&] {
            std::tie(first, second) = cellsX();
            return first >= 0 && second >= 0 && first < second;
        }));
        QVERIFY(first < 1);
        QVERIFY(sceneX(cancel) < sceneX(next));
        QVERIFY(m_host->release(page));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
