/*
 * Frames method calls and their answers as bytes on top of the value codec. A call is two values
 * back to back, the method name and the arguments. An answer starts with a kind byte, followed by
 * one value for a success or by code, message and details for an error. The unwrap functions turn
 * an error envelope into a thrown PlatformException, so their callers get a result only on
 * success.
 */
#include "channel/ChannelMessages.h"

#include "channel/ChannelCodec.h"

namespace plivet {

namespace {
// The envelope's kind is one raw byte, not a codec tag; unwrapEnvelopeEncoded counts on this size.
constexpr std::uint8_t kSuccess = 0x00;
constexpr std::uint8_t kError = 0x01;
} // namespace

ReplyEnvelope ReplyEnvelope::success(ChannelValue value)
{
    ReplyEnvelope e;
    e.value = std::move(value);
    return e;
}

ReplyEnvelope ReplyEnvelope::error(QString code, QString message, ChannelValue details)
{
    ReplyEnvelope e;
    e.isError = true;
    e.code = std::move(code);
    e.message = std::move(message);
    e.details = std::move(details);
    return e;
}

PlatformException ReplyEnvelope::toException() const
{
    // Stays empty for null details; toText would turn them into the word "null".
    QString detailsText;
    if (const QString *text = details.asString())
        detailsText = *text;
    else if (!details.isNull())
        detailsText = details.toText();
    return PlatformException(code, message, detailsText);
}

QByteArray encodeMethodCall(const MethodCall &call)
{
    ChannelWriter writer;
    writer.write(call.method);
    writer.write(call.arguments);
    return writer.take();
}

MethodCall decodeMethodCall(QByteArrayView bytes)
{
    ChannelReader reader(bytes);
    ChannelValue name = reader.read();
    if (!name.isString())
        reader.fail(u"the method name is not a text"_qs);
    MethodCall call{std::move(*name.asString()), reader.read()};
    reader.expectEnd();
    return call;
}

QByteArray encodeEnvelope(const ReplyEnvelope &envelope)
{
    ChannelWriter writer;
    if (!envelope.isError) {
        writer.writeByte(kSuccess);
        writer.write(envelope.value);
    } else {
        writer.writeByte(kError);
        writer.write(envelope.code);
        // A null message goes out as null and an empty one as a text, so decodeEnvelope can tell
        // them apart.
        writer.write(envelope.message.isNull() ? ChannelValue() : ChannelValue(envelope.message));
        writer.write(envelope.details);
    }
    return writer.take();
}

ReplyEnvelope decodeEnvelope(QByteArrayView bytes)
{
    ChannelReader reader(bytes);
    ReplyEnvelope envelope;
    switch (reader.readByte()) {
    case kSuccess:
        envelope.value = reader.read();
        break;
    case kError: {
        envelope.isError = true;
        ChannelValue code = reader.read();
        if (!code.isString())
            reader.fail(u"the error code is not a text"_qs);
        envelope.code = std::move(*code.asString());
        ChannelValue message = reader.read();
        if (QString *text = message.asString())
            envelope.message = std::move(*text);
        else if (!message.isNull())
            reader.fail(u"the error message is neither a text nor null"_qs);
        envelope.details = reader.read();
        break;
    }
    default:
        reader.fail(u"unknown envelope kind"_qs);
    }
    reader.expectEnd();
    return envelope;
}

ChannelValue unwrapEnvelope(QByteArrayView bytes)
{
    ReplyEnvelope envelope = decodeEnvelope(bytes);
    if (envelope.isError)
        throw envelope.toException();
    return std::move(envelope.value);
}

EncodedValue unwrapEnvelopeEncoded(QByteArray bytes)
{
    // Offset 1 is the first byte after the kind byte. Empty input does not match and falls through
    // to decodeEnvelope, whose readByte throws.
    if (bytes.startsWith(char(kSuccess)))
        return {std::move(bytes), 1};
    // Not a success: an error envelope throws its failure, anything else its format fault.
    throw decodeEnvelope(bytes).toException();
}

} // namespace plivet
