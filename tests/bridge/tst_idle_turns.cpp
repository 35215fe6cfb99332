#include "bridge/IdleTurns.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>

using namespace plivet;

class TestIdleTurns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Pieces run later, in order, each on a turn of its own.
    void piecesRunInOrderOnLaterTurns()
    {
        QStringList ran;
        int turns = 0;
        QPointer<IdleTurns> runner = IdleTurns::start({[&] { ran << u"a"_qs; }, [&] { ran << u"b"_qs; },
                                                       [&] { ran << u"c"_qs; }});
        QVERIFY(ran.isEmpty()); // nothing on the caller's turn
        while (runner && turns < 100) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ++turns;
        }
        QCOMPARE(ran, (QStringList{u"a"_qs, u"b"_qs, u"c"_qs}));
        QVERIFY(!runner); // gone after the last piece
    }

    // A window shown by the host draws its first frame before any piece runs, unless the frame
    // takes longer than the runner's patience (a loaded machine): then the piece runs no sooner.
    void aShownWindowDrawsFirst()
    {
        QQuickWindow window;
        window.resize(100, 100);
        bool drawn = false;
        connect(&window, &QQuickWindow::frameSwapped, this, [&] { drawn = true; });
        window.show();
        QElapsedTimer sinceStart;
        QList<bool> drawnWhenRun;
        QList<qint64> waitedWhenRun;
        const auto piece = [&] {
            drawnWhenRun << drawn;
            waitedWhenRun << sinceStart.elapsed();
        };
        sinceStart.start();
        IdleTurns::start({piece, piece});
        QVERIFY(test::waitUntil([&] { return drawnWhenRun.size() == 2; }));
        for (int i = 0; i < 2; ++i) {
            QVERIFY2(drawnWhenRun[i] || waitedWhenRun[i] >= IdleTurns::kPatienceMs,
                     qPrintable(u"piece %1 ran after %2 ms, before the first frame"_qs.arg(i).arg(waitedWhenRun[i])));
        }
        QVERIFY(test::waitUntil([&] { return drawn; })); // the frame that was waited for does come
    }
};

QTEST_MAIN(TestIdleTurns)
#include "tst_idle_turns.moc"
