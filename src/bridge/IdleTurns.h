#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <vector>

QT_BEGIN_NAMESPACE
class QWindow;
QT_END_NAMESPACE

namespace plivet {

// Runs small pieces of work one per turn of the event loop, while the application is
// otherwise idle: work that makes a later step cheaper (the first open of a page) without
// making an earlier one dearer. While a window is shown that has not yet put a frame on
// screen, the pieces wait for that frame (or for `kPatience`), so the host's own first frame
// comes first.
class IdleTurns : public QObject
{
    Q_OBJECT
public:
    using Piece = std::function<void()>;

    // How long a piece waits at most for a window's first frame: a window that never draws
    // (hidden behind another, or not a Qt Quick one) must not hold the work back for ever.
    static constexpr int kPatienceMs = 500;

    // Starts running `pieces` in order on later turns; the object deletes itself at the end.
    static IdleTurns *start(std::vector<Piece> pieces, QObject *parent = nullptr);

private:
    IdleTurns(std::vector<Piece> pieces, QObject *parent);
    void scheduleNext();
    void runNext();
    // A shown window that has not drawn since it was first seen, or none.
    QWindow *windowWaitingForAFrame();

    std::vector<Piece> m_pieces;
    size_t m_next = 0;
    QSet<QWindow *> m_drawn;
    QSet<QWindow *> m_watched;
    qint64 m_waitingSince = -1;
};

} // namespace plivet
