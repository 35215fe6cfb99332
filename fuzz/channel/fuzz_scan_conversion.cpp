// Any bytes as a scan reply: the one-pass reading must agree with decoding the bytes whole. It
// refuses exactly the bytes that the decoder refuses, with the same message; otherwise it
// refuses the value with a TypeError or gives, per directory, the pictures of the decoded list
// with the same fields. The answer reader (a whole list or one page), started at an offset the
// first byte picks as a reply inside a larger message is read, agrees in the same way with the
// conversion of the decoded value: the same refusal, or the same pictures, paging and scan.
// The camera conversion either refuses a value or passes a text on.
#include "channel/ChannelCodec.h"
#include "plugin/ScanImageConversion.h"
#include "plugin/ScanPageReading.h"

#include "common/async/Errors.h"

#include <QSet>

#include <cstdlib>

using namespace plivet;

namespace {

std::optional<QString> textField(const ChannelValue &element, QStringView name)
{
    const ChannelValue *value = element.value(name);
    return value && value->asString() ? std::optional(*value->asString()) : std::nullopt;
}

void checkAgainstDecoded(const ScanImageMap &images, const ChannelValue &reply)
{
    QSet<QString> keys;
    for (const auto &[key, value] : *reply.asMap())
        keys.insert(*key.asString());
    if (images.size() != keys.size())
        std::abort();
    for (const auto &[key, value] : *reply.asMap()) {
        const ScanImageMap::Items *items = images.find(*key.asString());
        if (!items)
            std::abort();
        if (reply.value(*key.asString()) != &value) // a repeated key keeps its last list
            continue;
        const ChannelValue::List &elements = *value.asList();
        if (std::size_t(items->size()) != elements.size())
            std::abort();
        for (qsizetype i = 0; i < items->size(); ++i) {
            const ChannelValue &element = elements[std::size_t(i)];
            const ChannelValue *size = element.value(u"size");
            const ScanImageItem expected{textField(element, u"path"), textField(element, u"realPath"),
                                         size && size->isInteger() ? std::optional(size->toInt64()) : std::nullopt};
            if (items->at(i) != expected)
                std::abort();
        }
    }
}

enum class Outcome { Read, FormatFault, TypeFault };

void checkAnswerAt(const QByteArray &bytes, qsizetype offset)
{
    Outcome decodedOutcome = Outcome::Read;
    ScanAnswer decoded;
    QString formatFault;
    try {
        decoded = toScanAnswer(decodeChannelValue(QByteArrayView(bytes).sliced(offset)));
    } catch (const FormatException &e) {
        decodedOutcome = Outcome::FormatFault;
        formatFault = e.message();
    } catch (const TypeError &) {
        decodedOutcome = Outcome::TypeFault;
    }
    try {
        const ScanAnswer read = readScanAnswer(bytes, offset);
        if (decodedOutcome != Outcome::Read || read.images != decoded.images || read.paged != decoded.paged
            || read.more != decoded.more || read.scan != decoded.scan)
            std::abort();
    } catch (const FormatException &e) {
        // A message may name a position, counted from the start of the bytes or of the reply.
        if (decodedOutcome != Outcome::FormatFault || (offset == 0 && e.message() != formatFault))
            std::abort();
    } catch (const TypeError &) {
        if (decodedOutcome != Outcome::TypeFault)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkAnswerAt(bytes, size == 0 ? 0 : qsizetype(data[0]) % (bytes.size() + 1));

    QString decodeFault;
    ChannelValue reply;
    try {
        reply = decodeChannelValue(bytes);
    } catch (const FormatException &e) {
        decodeFault = e.message();
    }
    try {
        const ScanImageMap images = readScanReply(bytes);
        if (!decodeFault.isEmpty())
            std::abort();
        checkAgainstDecoded(images, reply);
    } catch (const FormatException &e) {
        if (e.message() != decodeFault)
            std::abort();
    } catch (const TypeError &) {
        if (!decodeFault.isEmpty())
            std::abort();
    }
    if (!decodeFault.isEmpty())
        return 0;
    try {
        const std::optional<QString> path = toCameraPath(reply, QStringLiteral("native_camera"));
        if (path.has_value() != reply.isString())
            std::abort();
    } catch (const TypeError &) {
    }
    return 0;
}
