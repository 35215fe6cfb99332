#pragma once

#include "plugin/ScanImageItem.h"

#include "channel/ChannelMessages.h"

#include <qcoro/qcorotask.h>

namespace plivet {

// Reads a scan reply (readScanReply) on a thread of the global pool and completes on the UI
// thread's event loop with the result or the reading's failure. The job holds its own share of
// the reply's bytes and nothing else, so it never reads anything that may go away under it;
// whoever waits for the result checks on its own that it still wants it.
QCoro::Task<ScanImageMap> readScanReplyInBackground(EncodedValue reply);

} // namespace plivet
