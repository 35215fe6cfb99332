#pragma once

#include "common/json/Json.h"

#include <QString>

namespace plivet::entry {

// Members of one list entry of the message API. A missing or null member leaves `target`
// as it is; a member of another kind throws TypeError naming the key.
void readText(const Json &entry, const char *key, QString &target);
void readInteger(const Json &entry, const char *key, qint64 &target);

} // namespace plivet::entry
