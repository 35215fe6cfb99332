#pragma once

#include <QCoreApplication>
#include <QTest>

#include <functional>

namespace plivet::test {

// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it held.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000);

// Lets queued deliveries (later turns of the event loop) run.
void processEvents(int turns = 5);

} // namespace plivet::test
