#pragma once

#include <QCoreApplication>
#include <QTest>

#include <functional>

namespace plivet::test {

// Runs the event loop until `done` holds or `timeoutMs` passes; returns whether it held.
bool waitUntil(const std::function<bool()> &done, int timeoutMs = 5000);

// Lets queued deliveries (later turns of the event loop) run.
void processEvents(int turns = 5);

// Deletes the pages waiting for deletion and collects the module's QML engine. Texts that freed
// pages handed to QML stay referenced from the engine's heap until it collects, and the engine
// lives as long as the process, so page tests call this before the leak checker looks.
void collectFreedPages();

} // namespace plivet::test
