#pragma once

// One measuring process of the start-up benchmark. It opens one route (or the bare window)
// as the first page of the process, then opens it again `warmOpens` times, and prints one
// "FIGURE cold <ms>" line and one "FIGURE warm <ms>" line per later open.

#include <QString>

namespace plivetbench {

inline constexpr const char *kBareWindow = "bare";
// The host's own first window right after start-up, without and with the module started.
inline constexpr const char *kHostAlone = "host";
inline constexpr const char *kHostWithModule = "host+module";

int runStartProbe(int &argc, char **argv, const QString &route, int warmOpens);

} // namespace plivetbench
