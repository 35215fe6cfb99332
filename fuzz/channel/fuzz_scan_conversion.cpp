// Any decodable reply: the scan conversion and the camera conversion either refuse it with a
// TypeError or give a result that matches the reply's shape.
#include "channel/ChannelCodec.h"
#include "plugin/ScanImageConversion.h"

#include "common/async/Errors.h"

#include <QSet>

#include <cstdlib>

using namespace plivet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ChannelValue reply;
    try {
        reply = decodeChannelValue(QByteArrayView(data, qsizetype(size)));
    } catch (const FormatException &) {
        return 0;
    }
    try {
        const ScanImageMap images = toScanImageMap(reply);
        QSet<QString> keys;
        for (const auto &[key, value] : *reply.asMap())
            keys.insert(*key.asString());
        if (images.size() != keys.size())
            std::abort();
        for (const auto &[key, value] : *reply.asMap()) {
            const ScanImageMap::Items *items = images.find(*key.asString());
            if (!items || std::size_t(items->size()) > value.asList()->size())
                std::abort();
        }
    } catch (const TypeError &) {
    }
    try {
        const std::optional<QString> path = toCameraPath(reply, QStringLiteral("native_camera"));
        if (path.has_value() != reply.isString())
            std::abort();
    } catch (const TypeError &) {
    }
    return 0;
}
