/*
 * Works through a list of callables on the event loop, one per turn, and holds them back while a
 * visible Qt Quick window has yet to swap a frame. start() posts the first turn; runNext() then
 * either looks again after a short delay or runs one piece and posts the next turn. Once the list
 * is used up, the object deletes itself.
 */
#include "bridge/IdleTurns.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

namespace plivet {

namespace {
constexpr int kLookAgainMs = 16;
} // namespace

IdleTurns *IdleTurns::start(std::vector<Piece> pieces, QObject *parent)
{
    auto *turns = new IdleTurns(std::move(pieces), parent);
    turns->scheduleNext();
    return turns;
}

IdleTurns::IdleTurns(std::vector<Piece> pieces, QObject *parent)
    : QObject(parent), m_pieces(std::move(pieces))
{
}

void IdleTurns::scheduleNext()
{
    QTimer::singleShot(0, this, &IdleTurns::runNext);
}

// Hidden windows and windows that are not Qt Quick ones are passed over, so they delay nothing.
QWindow *IdleTurns::windowWaitingForAFrame()
{
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick || !quick->isVisible() || m_drawn.contains(window))
            continue;
        if (!m_watched.contains(window)) {
            m_watched.insert(window);
            // The signal can come from the render thread; with `this` as context the lambda runs
            // on this object's thread, where the sets are used.
            connect(quick, &QQuickWindow::frameSwapped, this, [this, window] { m_drawn.insert(window); });
            // A later window may get the same address, so a destroyed one must leave both sets.
            connect(quick, &QObject::destroyed, this, [this, window] {
                m_drawn.remove(window);
                m_watched.remove(window);
            });
        }
        return window;
    }
    return nullptr;
}

void IdleTurns::runNext()
{
    if (m_next >= m_pieces.size()) {
        deleteLater();
        return;
    }
    if (QWindow *waiting = windowWaitingForAFrame()) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (m_waitingSince < 0)
            m_waitingSince = now;
        // With waiting begun at 1000 ms, a look at 1499 waits again and one at 1500 goes ahead.
        if (now - m_waitingSince < kPatienceMs) {
            QTimer::singleShot(kLookAgainMs, this, &IdleTurns::runNext);
            return;
        }
        m_drawn.insert(waiting); // waited long enough for this one
    }
    m_waitingSince = -1;
    // The index moves on before the piece runs, and the local copy frees its captures when this
    // turn ends.
    const Piece piece = std::move(m_pieces[m_next++]);
    piece();
    scheduleNext();
}

} // namespace plivet
