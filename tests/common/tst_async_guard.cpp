#include "common/async/AsyncGuard.h"
#include "support/DelayedAnswer.h"
#include "support/TestSupport.h"

#include <QObject>
#include <QTest>

#include <memory>

using namespace plivet;
using plivet::test::processEvents;
using plivet::test::waitUntil;

namespace {

// A screen object that waits for answers; what reaches it goes into a log that outlives it.
class Receiver : public QObject
{
public:
    explicit Receiver(std::shared_ptr<QStringList> log) : m_log(std::move(log)) {}

    void note(const QString &line) { m_log->append(line); }

    AsyncGuard guard;

private:
    std::shared_ptr<QStringList> m_log;
};

enum class Fate { Kept, Closed, Destroyed };

} // namespace

Q_DECLARE_METATYPE(Fate)

class TestAsyncGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersReachOnlyAnOpenLiveReceiver_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<Fate>("fate");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("value, kept") << false << Fate::Kept << QStringList{u"value 7"_qs, u"wrapped 7"_qs};
        QTest::newRow("error, kept") << true << Fate::Kept << QStringList{u"error FormatException: bad"_qs, u"wrapped error"_qs};
        QTest::newRow("value, closed") << false << Fate::Closed << QStringList{};
        QTest::newRow("error, closed") << true << Fate::Closed << QStringList{};
        QTest::newRow("value, destroyed") << false << Fate::Destroyed << QStringList{};
        QTest::newRow("error, destroyed") << true << Fate::Destroyed << QStringList{};
    }

    // Both ways of handing an answer over (deliver, and a wrapped handler called from a
    // coroutine's own continuation) drop it once the receiver is closed or gone.
    void answersReachOnlyAnOpenLiveReceiver()
    {
        QFETCH(bool, fails);
        QFETCH(Fate, fate);
        QFETCH(QStringList, expected);

        auto log = std::make_shared<QStringList>();
        auto *receiver = new Receiver(log);
        auto delivered = std::make_shared<bool>(false);
        auto wrappedArrived = std::make_shared<bool>(false);

        receiver->guard.deliver(
            test::delayedAnswer(7, fails, delivered),
            [receiver](int value) { receiver->note(u"value %1"_qs.arg(value)); },
            [receiver](const std::exception_ptr &error) { receiver->note(u"error "_qs + errorText(error)); });
        const auto onValue = receiver->guard.wrap([receiver](int value) { receiver->note(u"wrapped %1"_qs.arg(value)); });
        const auto onError = receiver->guard.wrap([receiver] { receiver->note(u"wrapped error"_qs); });
        [](QCoro::Task<int> answer, auto onValue, auto onError) -> QCoro::Task<> {
            try {
                onValue(co_await std::move(answer));
            } catch (...) {
                onError();
            }
        }(test::delayedAnswer(7, fails, wrappedArrived), onValue, onError);

        const AsyncGuard::Ticket ticket = receiver->guard.ticket();
        if (fate == Fate::Closed)
            receiver->guard.close();
        else if (fate == Fate::Destroyed)
            delete std::exchange(receiver, nullptr);
        QCOMPARE(ticket.alive(), fate == Fate::Kept);

        QVERIFY(waitUntil([&] { return *delivered && *wrappedArrived; }));
        processEvents();
        QCOMPARE(*log, expected);
        delete receiver;
    }
};

QTEST_GUILESS_MAIN(TestAsyncGuard)
#include "tst_async_guard.moc"
