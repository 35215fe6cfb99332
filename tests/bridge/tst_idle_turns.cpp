#include "bridge/IdleTurns.h"
#include "tests/support/TestSupport.h"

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

    // A window shown by the host draws its first frame before any piece runs.
    void aShownWindowDrawsFirst()
    {
        QQuickWindow window;
        window.resize(100, 100);
        bool drawn = false;
        connect(&window, &QQuickWindow::frameSwapped, this, [&] { drawn = true; });
        window.show();
        QList<bool> drawnWhenRun;
        const auto piece = [&] { drawnWhenRun << drawn; };
        IdleTurns::start({piece, piece});
        QVERIFY(test::waitUntil([&] { return drawnWhenRun.size() == 2; }));
        QCOMPARE(drawnWhenRun, (QList<bool>{true, true}));
    }
};

QTEST_MAIN(TestIdleTurns)
#include "tst_idle_turns.moc"
