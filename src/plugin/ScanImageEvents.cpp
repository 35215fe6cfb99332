/*
 * Reads the two kinds of event that follow a scan: an access state becomes a MediaAccess, and a
 * path event is written into the given ScanImageMap. The second works in place and reports which
 * pictures changed, by directory and index. Unsuitable parts of an event are passed over one by
 * one, so the rest still takes effect.
 */
#include "plugin/ScanImageEvents.h"

namespace plivet {

// The match is exact and minds case: "Full" gives nullopt.
std::optional<MediaAccess> readAccessEvent(const ChannelValue &event)
{
    const QString *state = event.asString();
    if (!state)
        return std::nullopt;
    if (*state == u"full")
        return MediaAccess::Full;
    if (*state == u"limited")
        return MediaAccess::Limited;
    if (*state == u"denied")
        return MediaAccess::Denied;
    return std::nullopt;
}

std::vector<PathUpdate> applyPathEvent(ScanImageMap &images, const ChannelValue &event)
{
    std::vector<PathUpdate> updates;
    const ChannelValue::Map *dirs = event.asMap();
    if (!dirs)
        return updates;
    // Looking the key up again and comparing addresses finds repeats: with keys A, B, A the lookup
    // yields the last A's list, so the first pair is passed over.
    for (const auto &[key, news] : *dirs) {
        const QString *dir = key.asString();
        // A key that comes twice counts with its last list, as a map read from the wire keeps it.
        if (!dir || event.value(*dir) != &news || !news.asList())
            continue;
        ScanImageMap::Items *items = images.find(*dir);
        if (!items)
            continue;
        const ChannelValue::List &list = *news.asList();
        // setPath does not check its index, so the bound is set here: 5 elements for a directory
        // of 3 pictures give 3 rounds.
        const qsizetype count = qMin(items->size(), qsizetype(list.size()));
        for (qsizetype i = 0; i < count; ++i) {
            const ChannelValue &element = list[std::size_t(i)];
            if (!element.isMap())
                continue;
            const ChannelValue *newPath = element.value(u"path");
            const QString *text = newPath ? newPath->asString() : nullptr;
            if (!text)
                continue;
            // Asked last because path() may have to decode the picture. An empty known path counts
            // as none and may still be filled.
            if (const std::optional<QString> known = items->path(i); known && !known->isEmpty())
                continue; // a known path is never replaced
            items->setPath(i, *text);
            updates.push_back({*dir, i});
        }
    }
    return updates;
}

} // namespace plivet
