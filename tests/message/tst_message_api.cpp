/*
 * Checks how a server's answer turns into list rows, with neither a server nor a window. Hand-made
 * responses go through MessageApiImpl::readAnswer, which gives a page of entries or throws; single
 * entries go through messageEntryOf into a MessageListModel, whose roles are compared with the
 * texts expected. Times are judged against the fixed moment kNow, so the results do not depend on
 * the day of the run.
 */
#include "message/home/MessageEntries.h"
#include "message/home/MessageItem.h"
#include "message/home/MessageListModel.h"
#include "message/home/MessageNotificationItem.h"
#include "message/home/MessageRow.h"
#include "message/model/MessageApiImpl.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace plivet;

namespace {

HttpResponse answer(int status, const QByteArray &body)
{
    HttpResponse response;
    response.statusCode = status;
    response.body = body;
    return response;
}

// The failure of reading `response`, as a toast would show it; empty when it reads.
QString failureOf(const HttpResponse &response, bool paged)
{
    try {
        (void)MessageApiImpl::readAnswer(response, paged);
    } catch (...) {
        // std::current_exception() holds the failure only while it is being handled, so the text
        // has to be made inside this block.
        return MessageApiImpl::toastText(std::current_exception());
    }
    return {};
}

// In local time, as are the row times made with msOf, so that "the day before" means the same
// calendar day in whatever zone the machine runs.
const QDateTime kNow(QDate(2024, 5, 20), QTime(15, 30));

qint64 msOf(const QDateTime &time)
{
    return time.toMSecsSinceEpoch();
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix _data only fills the table
// of its namesake. Rename the two together, or the test loses its rows.
class TestMessageApi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Entries by kind, in the order sent; anything that cannot be read is an unknown entry.
    void entriesByKind()
    {
        // Indexes 2 to 6 each fail in their own way: a type that is not known, an id sent as text,
        // a negative unread count, no type, and an entry that is not an object. Index 7 has only a
        // type and an id, which is enough for a message.
        const QByteArray body = R"({"error":0,"message":"ok","data":{"has_more":true,"list":[
            {"type":"message","id":7,"time":1716190000000,"sender":"林晓雨","avatar":"","content":"明天见","unread":3},
            {"type":"notification","id":8,"time":1716190000001,"title":"系统通知","content":"版本已更新"},
            {"type":"ad","id":9},
            {"type":"message","id":"10"},
            {"type":"message","unread":-1},
            {"id":11},
            "text",
            {"type":"message","id":12}
        ]}})";
        const MessagePage page = MessageApiImpl::readAnswer(answer(200, body), true);
        QVERIFY(page.hasMore);
        // Unreadable entries keep their place instead of being dropped, so the 8 sent give 8 in
        // the list.
        QCOMPARE(page.list.size(), qsizetype(8));
        // The cast gives null for an entry of another kind, and the check after it leaves the test
        // before the pointer is used.
        const auto *message = dynamic_cast<const MessageItem *>(page.list[0].get());
        QVERIFY(message);
        QCOMPARE(message->id, qint64(7));
        QCOMPARE(message->time, qint64(1716190000000));
        QCOMPARE(message->sender, u"林晓雨"_qs);
        QCOMPARE(message->content, u"明天见"_qs);
        QCOMPARE(message->unread, qint64(3));
        const auto *notice = dynamic_cast<const MessageNotificationItem *>(page.list[1].get());
        QVERIFY(notice);
        QCOMPARE(notice->title, u"系统通知"_qs);
        QCOMPARE(notice->content, u"版本已更新"_qs);
        for (int i = 2; i <= 6; ++i)
            QVERIFY2(dynamic_cast<const UnknownListItem *>(page.list[i].get()), qPrintable(QString::number(i)));
        // The loop above has proved the kind of index 2, so a static cast will do. An unknown
        // entry still keeps the type that was sent.
        QCOMPARE(static_cast<const UnknownListItem *>(page.list[2].get())->type, u"ad"_qs);
        // Missing members keep their defaults.
        const auto *bare = dynamic_cast<const MessageItem *>(page.list[7].get());
        QVERIFY(bare);
        QCOMPARE(bare->id, qint64(12));
        QVERIFY(bare->sender.isEmpty());
        QCOMPARE(bare->unread, qint64(0));
    }

    // Answers that are not a usable envelope fail with NetUtil's text; a non-zero "error"
    // with the server's message.
    void unusableAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("paged");
        QTest::addColumn<QString>("toast");

        QTest::newRow("ok") << 200 << QByteArray(R"({"error":0,"data":{"list":[],"has_more":false}})") << true << QString();
        // The "no has_more" row below has this same body and fails: only a paged answer must say
        // whether more follows.
        QTest::newRow("newest needs no has_more") << 200 << QByteArray(R"({"error":0,"data":{"list":[]}})") << false << QString();
        QTest::newRow("204") << 204 << QByteArray() << true << u"出现异常"_qs;
        QTest::newRow("html") << 200 << QByteArray("<html>502</html>") << true << u"出现异常"_qs;
        QTest::newRow("array") << 200 << QByteArray("[]") << true << u"出现异常"_qs;
        // A missing "error" is a failure of its own and does not count as 0, even with a list
        // present.
        QTest::newRow("no error member") << 200 << QByteArray(R"({"data":{"list":[]}})") << false << u"出现异常"_qs;
        QTest::newRow("no list") << 200 << QByteArray(R"({"error":0,"data":{}})") << false << u"出现异常"_qs;
        QTest::newRow("list not an array") << 200 << QByteArray(R"({"error":0,"data":{"list":{}}})") << false << u"出现异常"_qs;
        QTest::newRow("no has_more") << 200 << QByteArray(R"({"error":0,"data":{"list":[]}})") << true << u"出现异常"_qs;
        QTest::newRow("has_more a text") << 200 << QByteArray(R"({"error":0,"data":{"list":[],"has_more":"no"}})") << true
                                         << u"出现异常"_qs;
        // There is no "data" here, yet the toast is the server's message and not the general text:
        // a refusal is told apart from a malformed answer.
        QTest::newRow("refusal") << 200 << QByteArray(R"({"error":40101,"message":"请先登录后再查看消息"})") << true
                                 << u"请先登录后再查看消息"_qs;
        QTest::newRow("refusal without message") << 200 << QByteArray(R"({"error":5})") << true << u"出现异常"_qs;
    }
    void unusableAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, paged);
        QFETCH(QString, toast);
        QCOMPARE(failureOf(answer(status, body), paged), toast);
    }

    void timeText_data()
    {
        QTest::addColumn<qint64>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("same day") << msOf(QDateTime(QDate(2024, 5, 20), QTime(8, 5))) << u"08:05"_qs;
        // The calendar day decides, not the hours passed: 23:59 is only 15 hours 31 minutes before
        // kNow.
        QTest::newRow("day before") << msOf(QDateTime(QDate(2024, 5, 19), QTime(23, 59))) << u"昨天"_qs;
        QTest::newRow("same year") << msOf(QDateTime(QDate(2024, 1, 3), QTime(9, 0))) << u"1月3日"_qs;
        // Less than five months before kNow, but in another year, so the year is shown.
        QTest::newRow("other year") << msOf(QDateTime(QDate(2023, 12, 31), QTime(9, 0))) << u"2023/12/31"_qs;
        // Zero stands for an entry without a time and gives no text, rather than a date in 1970.
        QTest::newRow("no time") << qint64(0) << QString();
    }
    void timeText()
    {
        QFETCH(qint64, time);
        QFETCH(QString, text);
        QCOMPARE(MessageRow::timeText(time, kNow), text);
    }

    // What a row draws and what a screen reader says for it.
    void rows_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("avatar");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("accessibleName");

        const qint64 today = msOf(QDateTime(QDate(2024, 5, 20), QTime(9, 41)));
        // The table carries each entry as JSON bytes, and rows() parses them back.
        const auto entry = [](const Json &json) { return QByteArray::fromStdString(json.dump()); };
        QTest::newRow("message") << entry({{"type", "message"}, {"sender", "林晓雨"}, {"content", "明天见"}, {"unread", 3},
                                           {"avatar", "http://127.0.0.1:8765/avatars/1.png"}, {"time", today}})
                                 << u"message"_qs << u"3"_qs << u"http://127.0.0.1:8765/avatars/1.png"_qs << u"林"_qs
                                 << u"林晓雨，明天见，09:41，3条未读"_qs;
        // Only the badge is capped: 100 is drawn as "99+" but read out in full. With no time sent,
        // the spoken name leaves that part out, separator included.
        QTest::newRow("many unread, no picture")
            << entry({{"type", "message"}, {"sender", "emma"}, {"content", "hi"}, {"unread", 100}}) << u"message"_qs
            << u"99+"_qs << QString() << u"E"_qs << u"emma，hi，100条未读"_qs;
        // With no part to join, the name falls back to the word for the kind, so that a screen
        // reader has something to say.
        QTest::newRow("nothing but its kind: a name all the same")
            << entry({{"type", "message"}}) << u"message"_qs << QString() << QString() << QString() << u"消息"_qs;
        // This emoji takes two UTF-16 units, so the initial must be a whole code point; the first
        // QChar alone would be half a character. An unread count of 0 gives no badge.
        QTest::newRow("none unread") << entry({{"type", "message"}, {"sender", "\U0001F600 Joy"}, {"unread", 0}})
                                     << u"message"_qs << QString() << QString() << u"\U0001F600"_qs << u"\U0001F600 Joy"_qs;
        // Here and in the next row the avatar role comes out empty, and the initial is there to
        // stand in. The http address in the first row is passed on unchanged.
        QTest::newRow("relative picture") << entry({{"type", "message"}, {"sender", "a"}, {"avatar", "images/nav_back.png"}})
                                          << u"message"_qs << QString() << QString() << u"A"_qs << u"a"_qs;
        QTest::newRow("file picture") << entry({{"type", "message"}, {"sender", "a"}, {"avatar", "file:///etc/passwd"}})
                                      << u"message"_qs << QString() << QString() << u"A"_qs << u"a"_qs;
        // A notification is announced with its kind first, which a message is not, and it has no
        // initial.
        QTest::newRow("notification") << entry({{"type", "notification"}, {"title", "系统通知"}, {"content", "版本已更新"},
                                                {"time", today}})
                                      << u"notification"_qs << QString() << QString() << QString()
                                      << u"通知，系统通知，版本已更新，09:41"_qs;
        QTest::newRow("unknown") << entry({{"type", "ad"}}) << u"unknown"_qs << QString() << QString() << QString()
                                 << u"类型错误"_qs;
    }
    void rows()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, kind);
        QFETCH(QString, badge);
        QFETCH(QString, avatar);
        QFETCH(QString, initial);
        QFETCH(QString, accessibleName);

        MessageListModel model;
        // On the real clock the entries of 09:41 would show a date or "昨天" once 20 May 2024 was
        // over. It is set before the items, so that no text is made from the real time.
        model.setClock([] { return kNow; });
        model.setItems({messageEntryOf(Json::parse(entry.toStdString()))});
        const QModelIndex index = model.index(0);
        QCOMPARE(index.data(MessageListModel::KindRole).toString(), kind);
        QCOMPARE(index.data(MessageListModel::BadgeRole).toString(), badge);
        QCOMPARE(index.data(MessageListModel::AvatarRole).toString(), avatar);
        QCOMPARE(index.data(MessageListModel::InitialRole).toString(), initial);
        QCOMPARE(index.data(MessageListModel::AccessibleNameRole).toString(), accessibleName);
    }

    // A load-more inserts rows after the last; the rows before stay as they were.
    void appendInsertsRows()
    {
        MessageListModel model;
        // Attached while the model is empty, so it checks the first filling as well as the
        // appends, and reports a broken model rule as a test failure.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto entry = [](int id) {
            return messageEntryOf(Json{{"type", "message"}, {"id", id}, {"sender", "s" + std::to_string(id)}});
        };
        // Done before the signals are connected, so the counters see only what the appends cause.
        model.setItems({entry(1), entry(2)});
        int resets = 0;
        QList<std::pair<int, int>> inserted;
        connect(&model, &QAbstractItemModel::modelReset, this, [&] { ++resets; });
        connect(&model, &QAbstractItemModel::rowsInserted, this,
                [&](const QModelIndex &, int first, int last) { inserted.append({first, last}); });
        model.appendItems({entry(3), entry(4), entry(5)});
        // An empty append must stay silent: with 5 rows held it would announce rows 5 to 4, a
        // range that ends before it starts.
        model.appendItems({});
        QCOMPARE(resets, 0);
        // Three entries after rows 0 and 1 arrive as one insertion, first 2 and last 4, not as
        // three.
        QCOMPARE(inserted, (QList<std::pair<int, int>>{{2, 4}}));
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(model.index(0).data(MessageListModel::TitleRole).toString(), u"s1"_qs);
        QCOMPARE(model.index(4).data(MessageListModel::TitleRole).toString(), u"s5"_qs);
    }
};

// Runs on a QCoreApplication, so the code tested here must get by without anything that needs a
// QGuiApplication.
QTEST_GUILESS_MAIN(TestMessageApi)
#include "tst_message_api.moc"
