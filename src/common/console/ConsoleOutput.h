#pragma once

#include <cstdio>

namespace plivet {

// Sends the console lines (see Console) to `out` instead of standard output (nullptr:
// standard output again) and returns the stream it replaces. Benchmarks keep their figures
// apart from the module's lines so.
std::FILE *setConsoleOutput(std::FILE *out);

} // namespace plivet
