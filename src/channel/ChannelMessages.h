#pragma once

#include "channel/ChannelValue.h"

#include "common/async/Errors.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace plivet {

// A request on a method channel: the method's name and its one argument value.
struct MethodCall
{
    QString method;
    ChannelValue arguments;
};

// The answer to a method call, and the frame of every event on an event channel:
// a success carrying a value, or an error with a code, a message (may be null) and details.
struct ReplyEnvelope
{
    bool isError = false;
    ChannelValue value;
    QString code;
    QString message;
    ChannelValue details;

    static ReplyEnvelope success(ChannelValue value);
    static ReplyEnvelope error(QString code, QString message = {}, ChannelValue details = {});
    // The failure a caller sees for an error envelope. Details that are not a text keep
    // their readable form (ChannelValue::toText).
    [[nodiscard]] PlatformException toException() const;
};

QByteArray encodeMethodCall(const MethodCall &call);
// Throws FormatException on malformed bytes (including a method name that is no text).
MethodCall decodeMethodCall(QByteArrayView bytes);

QByteArray encodeEnvelope(const ReplyEnvelope &envelope);
// Throws FormatException on malformed bytes.
ReplyEnvelope decodeEnvelope(QByteArrayView bytes);
// The value of a success envelope; an error envelope throws its PlatformException.
ChannelValue unwrapEnvelope(QByteArrayView bytes);

// A success envelope's value left as bytes, for a caller that reads a large value its own way
// (see ChannelReader): the value starts at `offset` in `bytes` and nothing of it is checked yet.
struct EncodedValue
{
    QByteArray bytes;
    qsizetype offset = 0;
};
// As unwrapEnvelope, but the value of a success envelope stays undecoded.
EncodedValue unwrapEnvelopeEncoded(QByteArray bytes);

} // namespace plivet
