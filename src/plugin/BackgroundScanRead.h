#pragma once

#include "plugin/ScanPageReading.h"

#include "channel/ChannelMessages.h"

#include <qcoro/qcorotask.h>

namespace plivet {

// Reads a scan answer (readScanAnswer: the whole list or one page) on a thread of the global pool and completes on the UI
// thread's event loop with the result or the reading's failure. The job holds its own share of
// the reply's bytes and nothing else, so it never reads anything that may go away under it;
// whoever waits for the result checks on its own that it still wants it. Call it on the UI
// thread. When the application object goes away before the result is handed over, the read is
// abandoned: the task fails with a StateError as the application goes, so nothing it holds
// outlives the application.
QCoro::Task<ScanAnswer> readScanAnswerInBackground(EncodedValue reply, ScanKeyLookup lookup = {});

} // namespace plivet
