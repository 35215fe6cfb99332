// Any bytes as one frame of the media plugin's event channels, read as the album reads it: the
// frame reader refuses it with a FormatException, or gives an error (a failure the stream
// passes on) or a value. That value, as an access event, reads as exactly the state it names
// or as none; as an update event applied to a scan (pictures read from a reply, a later page
// and a packed list), it gives exactly the pictures without a known path the path the event
// offers them, changes nothing else, and reports exactly those pictures. Applied again, it
// changes no path it gave.
#include "channel/ChannelCodec.h"
#include "channel/ChannelMessages.h"
#include "plugin/ScanImageConversion.h"
#include "plugin/ScanImageEvents.h"

#include "common/async/Errors.h"

#include <cstdlib>
#include <set>
#include <utility>

using namespace plivet;

namespace {

ChannelValue picture(const char *path, const char *realPath)
{
    ChannelValue::Map fields;
    if (path)
        fields.emplace_back("path", path);
    fields.emplace_back("realPath", realPath);
    fields.emplace_back("size", 1);
    return fields;
}

// A scan as the album holds it: lists from a whole reply, grown by a later page, and a list in
// the packed form of scan pages. Pictures with an empty, an absent and a known path.
ScanImageMap scan()
{
    ScanImageMap images = readScanReply(encodeChannelValue(ChannelValue::Map{
        {"IsVessikAlbumAllImages",
         ChannelValue::List{picture("", "/p/0.jpg"), picture(nullptr, "/p/1.jpg"), picture("/t/2.jpg", "/p/2.jpg"),
                            picture("", "/p/3.jpg")}},
        {"Camera", ChannelValue::List{picture("", "/p/0.jpg"), picture("/t/2.jpg", "/p/2.jpg")}},
        {"a", ChannelValue::List{}}}));
    images.append(readScanReply(encodeChannelValue(ChannelValue::Map{
        {"IsVessikAlbumAllImages", ChannelValue::List{picture("", "/p/4.jpg")}},
        {"b", ChannelValue::List{picture("", "/p/4.jpg")}}})));
    PackedPictures packed;
    std::vector<std::uint32_t> offsets{packed.add(QByteArrayView(""), QByteArrayView("/p/5.jpg"), 1),
                                       packed.add(std::nullopt, QByteArrayView("/p/6.jpg"), std::nullopt)};
    images.insert(u"c"_qs, ScanImageList::packed(packed.take(), std::move(offsets)));
    return images;
}

// The path the event offers picture i of `dir`, if any.
const QString *offered(const ChannelValue &event, const QString &dir, qsizetype i)
{
    const ChannelValue *news = event.value(dir);
    const ChannelValue::List *list = news ? news->asList() : nullptr;
    if (!list || std::size_t(i) >= list->size())
        return nullptr;
    const ChannelValue *path = (*list)[std::size_t(i)].value(u"path");
    return path ? path->asString() : nullptr;
}

void checkUpdate(const ChannelValue &event)
{
    const ScanImageMap before = scan();
    ScanImageMap after = before;
    const std::vector<PathUpdate> updates = applyPathEvent(after, event);
    if (after.keys() != before.keys())
        std::abort();
    std::set<std::pair<QString, qsizetype>> expected;
    for (const ScanImageMap::Entry &entry : before) {
        const ScanImageMap::Items &now = *after.find(entry.key);
        if (now.size() != entry.items.size())
            std::abort();
        for (qsizetype i = 0; i < now.size(); ++i) {
            const ScanImageItem was = entry.items.at(i);
            const ScanImageItem is = now.at(i);
            if (is.realPath != was.realPath || is.size != was.size)
                std::abort();
            const QString *path = offered(event, entry.key, i);
            if (path && !(was.path && !was.path->isEmpty())) {
                if (is.path != *path)
                    std::abort();
                expected.emplace(entry.key, i);
            } else if (is.path != was.path) {
                std::abort();
            }
        }
    }
    std::set<std::pair<QString, qsizetype>> reported;
    for (const PathUpdate &update : updates)
        reported.emplace(update.dir, update.index);
    if (reported.size() != updates.size() || reported != expected)
        std::abort();

    // Again: only what is still without a path may take one, and it takes the same.
    ScanImageMap again = after;
    for (const PathUpdate &update : applyPathEvent(again, event)) {
        if (after.find(update.dir)->path(update.index) != std::optional(QString()))
            std::abort();
    }
    if (!(again == after))
        std::abort();
}

void checkAccess(const ChannelValue &event)
{
    const std::optional<MediaAccess> read = readAccessEvent(event);
    const std::pair<const char16_t *, MediaAccess> states[] = {
        {u"full", MediaAccess::Full}, {u"limited", MediaAccess::Limited}, {u"denied", MediaAccess::Denied}};
    std::optional<MediaAccess> named;
    for (const auto &[name, state] : states) {
        if (event.asString() && *event.asString() == QStringView(name))
            named = state;
    }
    if (read != named)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ReplyEnvelope frame;
    try {
        frame = decodeEnvelope(QByteArrayView(data, qsizetype(size)));
    } catch (const FormatException &) {
        return 0;
    }
    if (frame.isError) {
        (void)frame.toException().toString();
        return 0;
    }
    checkAccess(frame.value);
    checkUpdate(frame.value);
    return 0;
}
