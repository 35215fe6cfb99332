#pragma once

#include "common/async/Errors.h"

#include <QTimer>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>

#include <memory>

namespace plivet::test {

// An answer that comes on a later turn of the event loop: `value`, or a FormatException
// "bad" when `fail`. `arrived`, when given, is set just before the answer is handed on.
inline QCoro::Task<int> delayedAnswer(int value, bool fail, std::shared_ptr<bool> arrived = {})
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(5);
    co_await timer;
    if (arrived)
        *arrived = true;
    if (fail)
        throw FormatException(u"bad"_qs);
    co_return value;
}

} // namespace plivet::test
