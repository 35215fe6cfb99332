/*
 * Copies one JSON member into a field that already holds its default; absent and null both become
 * a null pointer in `member`, so the readers skip the assignment.
 */
#include "message/model/EntryFields.h"

#include "common/net/BaseRespR.h"

namespace plivet::entry {

namespace {

const Json *member(const Json &entry, const char *key)
{
    const auto it = entry.find(key);
    return it == entry.end() || it->is_null() ? nullptr : &*it;
}

} // namespace

void readText(const Json &entry, const char *key, QString &target)
{
    if (const Json *value = member(entry, key)) {
        if (!value->is_string())
            throw TypeError(u"\"%1\" must be a text, found %2"_qs.arg(QLatin1String(key), textForm(*value)));
        target = toQString(value->get_ref<const std::string &>());
    }
}

void readInteger(const Json &entry, const char *key, qint64 &target)
{
    if (const Json *value = member(entry, key)) {
        try {
            target = payloadAs<qint64>(*value);
        } catch (const TypeError &) {
            // Thrown anew to name the key, which payloadAs is not given. The failed call assigned
            // nothing, so `target` keeps its value.
            throw TypeError(u"\"%1\" must be an integer, found %2"_qs.arg(QLatin1String(key), textForm(*value)));
        }
    }
}

} // namespace plivet::entry
