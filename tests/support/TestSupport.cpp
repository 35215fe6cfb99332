/*
 * Turns the event loop by hand, so that tests can wait for a condition and see objects deleted
 * later really go.
 */
#include "tests/support/TestSupport.h"

#include "bridge/ContainerBridge.h"

#include <QElapsedTimer>
#include <QQmlEngine>

namespace plivet::test {

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Outside a running event loop processEvents leaves deferred deletions pending, so without
        // this a wait for a page to be freed would time out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qSleep(1);
    }
    return true;
}

void processEvents(int turns)
{
    for (int i = 0; i < turns; ++i)
        QCoreApplication::sendPostedEvents(), QCoreApplication::processEvents();
}

void collectFreedPages()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ContainerBridge::instance().engine()->collectGarbage();
    processEvents();
}

} // namespace plivet::test
