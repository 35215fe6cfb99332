#pragma once

#include "message/model/EntryFields.h"
#include "message/model/ListItem.h"
#include "common/json/Json.h"

#include <QString>

namespace plivet {

// What every entry of the message API carries, whatever its kind: its id, when it was
// written and its text.
class DatedEntry : public ListItem
{
public:
    qint64 id = 0;
    qint64 time = 0; // milliseconds since the epoch
    QString content;

protected:
    // Reads the three shared members; the rules of entry::readText / readInteger apply.
    void readDated(const Json &json)
    {
        entry::readInteger(json, "id", id);
        entry::readInteger(json, "time", time);
        entry::readText(json, "content", content);
    }
};

} // namespace plivet
