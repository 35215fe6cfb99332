// Any bytes: the decoders either refuse them with a FormatException or accept them, and
// what they accept encodes back to the very same bytes (the format has one form per value).
#include "channel/ChannelCodec.h"
#include "channel/ChannelMessages.h"

#include <cstdlib>

using namespace plivet;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    try {
        const ChannelValue value = decodeChannelValue(bytes);
        if (encodeChannelValue(value) != bytes)
            std::abort();
        (void)value.toText();
    } catch (const FormatException &) {
    }
    try {
        if (encodeMethodCall(decodeMethodCall(bytes)) != bytes)
            std::abort();
    } catch (const FormatException &) {
    }
    try {
        const ReplyEnvelope envelope = decodeEnvelope(bytes);
        if (encodeEnvelope(envelope) != bytes)
            std::abort();
        if (envelope.isError)
            (void)envelope.toException().toString();
    } catch (const FormatException &) {
    }
    return 0;
}
