/*
 * Turns a ChannelValue into tagged bytes and back. Writing walks the value recursively, putting a
 * tag byte before each payload and a length or count where the size varies. Reading moves one
 * position through the input: readValue builds the value, while skipValue applies the same bounds,
 * depth and UTF-8 checks and builds nothing. The reader holds pointers and views into the input,
 * not a copy, so those bytes must stay alive and unchanged while it, or a view it handed out, is
 * in use.
 */
#include "channel/ChannelCodec.h"

#include "common/async/Errors.h"

#include <QtEndian>

#include <cstring>

namespace plivet {

using namespace ChannelWire;

namespace {

template<class T>
void appendLittleEndian(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// `out` must be the buffer that `w` writes to, or the count and its numbers end up in different
// places. The count is in items, not bytes, and the numbers carry no tags of their own.
template<class T>
void appendNumbers(ChannelWriter &w, QByteArray &out, const std::vector<T> &numbers)
{
    w.writeLength(std::uint32_t(numbers.size()));
    for (T n : numbers)
        appendLittleEndian(out, n);
}

} // namespace

// --- writing ---------------------------------------------------------------------------

void ChannelWriter::writeLength(std::uint32_t length)
{
    // Unsigned LEB128: seven bits per byte, low bits first, high bit set on all but the last.
    while (length >= 0x80) {
        // The cast keeps the low eight bits: 300 (0x12C) first gives 0xAC, then the 2 that is left
        // goes out as the last byte.
        writeByte(std::uint8_t(length | 0x80));
        length >>= 7;
    }
    writeByte(std::uint8_t(length));
}

void ChannelWriter::writeUtf8(const QString &text)
{
    const qsizetype room = m_utf8.requiredSpace(text.size());
    if (room < 0x80) { // the length takes one byte whatever the text: encode in place
        const qsizetype at = m_out.size();
        m_out.resize(at + 1 + room);
        char *end = m_utf8.appendToBuffer(m_out.data() + at + 1, text);
        const qsizetype size = end - (m_out.constData() + at + 1);
        // The length byte was left open above because the real size is known only after encoding;
        // the resize then cuts off the unused room.
        m_out[at] = char(size);
        m_out.resize(at + 1 + size);
        return;
    }
    // The length may need more than one byte here, so the text is encoded aside and appended once
    // its size is known.
    m_scratch.resize(room);
    const qsizetype size = m_utf8.appendToBuffer(m_scratch.data(), text) - m_scratch.constData();
    writeLength(std::uint32_t(size));
    writeRaw(m_scratch.constData(), size);
}

// Each dereference relies on its case label: the matching accessor is non-null for that type.
// Items and entries go out in stored order, duplicate keys included.
void ChannelWriter::write(const ChannelValue &value)
{
    switch (value.type()) {
    case ChannelValue::Type::Null:
        writeByte(Null);
        break;
    case ChannelValue::Type::Bool:
        writeByte(*value.asBool() ? True : False);
        break;
    case ChannelValue::Type::Int32:
        writeByte(Int32);
        appendLittleEndian(m_out, *value.asInt32());
        break;
    case ChannelValue::Type::Int64:
        writeByte(Int64);
        appendLittleEndian(m_out, *value.asInt64());
        break;
    case ChannelValue::Type::Double:
        writeByte(Double);
        appendLittleEndian(m_out, *value.asDouble());
        break;
    case ChannelValue::Type::String:
        writeByte(String);
        writeUtf8(*value.asString());
        break;
    case ChannelValue::Type::Bytes: {
        const QByteArray &bytes = *value.asBytes();
        writeByte(Bytes);
        writeLength(std::uint32_t(bytes.size()));
        writeRaw(bytes.constData(), bytes.size());
        break;
    }
    case ChannelValue::Type::Int32List:
        writeByte(Int32List);
        appendNumbers(*this, m_out, *value.asInt32List());
        break;
    case ChannelValue::Type::Int64List:
        writeByte(Int64List);
        appendNumbers(*this, m_out, *value.asInt64List());
        break;
    case ChannelValue::Type::DoubleList:
        writeByte(DoubleList);
        appendNumbers(*this, m_out, *value.asDoubleList());
        break;
    case ChannelValue::Type::List:
        writeByte(List);
        writeLength(std::uint32_t(value.asList()->size()));
        for (const ChannelValue &item : *value.asList())
            write(item);
        break;
    case ChannelValue::Type::Map:
        writeByte(Map);
        writeLength(std::uint32_t(value.asMap()->size()));
        for (const ChannelValue::Entry &entry : *value.asMap()) {
            write(entry.first);
            write(entry.second);
        }
        break;
    }
}

// --- reading ---------------------------------------------------------------------------

ChannelReader::ChannelReader(QByteArrayView bytes, qsizetype start)
    : m_begin(reinterpret_cast<const std::uint8_t *>(bytes.data()))
    , m_pos(m_begin + start)
    , m_end(m_begin + bytes.size())
    , m_utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
{
}

void ChannelReader::fail(const QString &what) const
{
    throw FormatException(u"Malformed channel message at byte %1: %2"_qs.arg(offset()).arg(what));
}

void ChannelReader::failUnknownTag(std::uint8_t tag)
{
    --m_pos; // the fault is the tag itself
    fail(u"unknown value tag 0x%1"_qs.arg(tag, 2, 16, QLatin1Char('0')));
}

std::uint8_t ChannelReader::readByte()
{
    if (m_pos == m_end)
        fail(u"message ends too early"_qs);
    return *m_pos++;
}

void ChannelReader::expectEnd() const
{
    if (!atEnd())
        fail(u"%1 unexpected bytes after the message"_qs.arg(remaining()));
}

// Undoes writeLength: AC 02 gives 0x2C + (2 << 7) = 300. `what` only names the item in fault
// messages.
std::uint32_t ChannelReader::readLength(const char *what)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        if (m_pos == m_end)
            fail(u"%1 length is cut off"_qs.arg(QLatin1StringView(what)));
        const std::uint8_t byte = *m_pos++;
        value |= std::uint32_t(byte & 0x7F) << (7 * i);
        // A last byte of zero adds nothing, so 80 00 is refused as a longer spelling of 0 and each
        // length has one accepted form. The fifth byte starts at bit 28, where 0x07 is the most
        // that stays within 0x7FFFFFFF.
        if (!(byte & 0x80)) {
            if (byte == 0 && i > 0)
                fail(u"%1 length is not in its shortest form"_qs.arg(QLatin1StringView(what)));
            if (i == 4 && byte > 0x07)
                fail(u"%1 length is larger than %2"_qs.arg(QLatin1StringView(what)).arg(kMaxLength));
            return value;
        }
    }
    fail(u"%1 length is longer than five bytes"_qs.arg(QLatin1StringView(what)));
}

// `minBytesPerItem` is the least that one item can take on the wire. The limit is found by
// dividing and rounding down: 10 remaining bytes allow two 4-byte numbers, and a count of 3 fails.
std::uint32_t ChannelReader::readCount(const char *what, qsizetype minBytesPerItem)
{
    const std::uint32_t count = readLength(what);
    // A forged count must not make the reader allocate more than the message could hold.
    if (qsizetype(count) > remaining() / minBytesPerItem)
        fail(u"%1 of %2 items does not fit into the %3 remaining bytes"_qs.arg(QLatin1StringView(what))
                 .arg(count)
                 .arg(remaining()));
    return count;
}

// `depth` counts the lists and maps around this one, so the outermost has 0 and the 64th level, at
// depth 63, is the last accepted. This bounds the recursion of readValue and skipValue. An item
// takes at least its tag byte, an entry at least two.
std::uint32_t ChannelReader::enterNested(std::uint8_t tag, int depth)
{
    if (depth >= kMaxDepth)
        fail(u"lists and maps nest deeper than %1 levels"_qs.arg(kMaxDepth));
    return tag == List ? readCount("list", 1) : readCount("map", 2);
}

std::uint32_t ChannelReader::readListCount(int depth)
{
    return enterNested(List, depth);
}

std::uint32_t ChannelReader::readMapCount(int depth)
{
    return enterNested(Map, depth);
}

QByteArrayView ChannelReader::takeBytes(std::uint32_t size, const char *what)
{
    if (qsizetype(size) > remaining())
        fail(u"%1 of %2 bytes does not fit into the %3 remaining bytes"_qs.arg(QLatin1StringView(what))
                 .arg(size)
                 .arg(remaining()));
    const QByteArrayView bytes(m_pos, size);
    m_pos += size;
    return bytes;
}

template<class T>
T ChannelReader::readScalar()
{
    if (remaining() < qsizetype(sizeof(T)))
        fail(u"a %1-byte number is cut off"_qs.arg(sizeof(T)));
    const T value = qFromLittleEndian<T>(m_pos);
    m_pos += sizeof(T);
    return value;
}

template<class T>
std::vector<T> ChannelReader::readScalars(const char *what)
{
    // readCount has shown that count times sizeof(T) bytes remain, so the bulk read below needs no
    // check per number.
    const std::uint32_t count = readCount(what, sizeof(T));
    std::vector<T> numbers(count);
    qFromLittleEndian<T>(m_pos, count, numbers.data());
    m_pos += qsizetype(count) * qsizetype(sizeof(T));
    return numbers;
}

template<class T>
void ChannelReader::skipScalars(const char *what)
{
    // The right side of += is evaluated first, so the size is added to the position behind the
    // count, not to the one before it.
    m_pos += qsizetype(readCount(what, sizeof(T))) * qsizetype(sizeof(T));
}

std::int64_t ChannelReader::readInteger(std::uint8_t tag)
{
    return tag == Int32 ? readScalar<std::int32_t>() : readScalar<std::int64_t>();
}

QByteArrayView ChannelReader::takeUtf8(std::uint32_t size)
{
    const QByteArrayView utf8 = takeBytes(size, "text");
    if (!utf8.isValidUtf8()) {
        m_pos -= size; // the fault is named at the text's first byte
        fail(u"text is not valid UTF-8"_qs);
    }
    return utf8;
}

QByteArrayView ChannelReader::readTextBytes()
{
    return takeUtf8(readLength("text"));
}

QString ChannelReader::decodeText(QByteArrayView utf8)
{
    if (utf8.isEmpty())
        return QString(u""_qs); // empty, not null: "" and null are different values on the wire
    // ConvertInitialBom keeps a leading byte order mark as a character instead of dropping it.
    // m_utf8 has the same flags, so both ways of decoding give the same text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

QString ChannelReader::readUtf8(std::uint32_t size)
{
    // The check runs before either cache is looked at, so a hit saves only the decoding.
    const QByteArrayView utf8 = takeUtf8(size);
    if (size == 0)
        return QString(u""_qs);
    ShortText *cached = nullptr;
    if (size <= kShortTextBytes) {
        std::uint32_t hash = 2166136261u; // FNV-1a
        for (std::uint8_t byte : utf8)
            hash = (hash ^ byte) * 16777619u;
        if (!m_shortTexts)
            m_shortTexts = std::make_unique<ShortTexts>();
        // The hash only picks one of 64 slots. The bytes are compared below, so two texts that
        // share a slot replace each other and cost another decode, not a wrong text.
        cached = &(*m_shortTexts)[hash % m_shortTexts->size()];
        if (cached->utf8 == utf8 && !cached->text.isNull())
            return cached->text;
    } else if (utf8 == m_lastLongUtf8) {
        return m_lastLongText;
    }
    m_utf8.resetState();
    // Valid UTF-8 never yields more UTF-16 units than it has bytes (four bytes give at most two),
    // so `size` is room enough and truncate drops the rest.
    QString text(size, Qt::Uninitialized);
    const QChar *end = m_utf8.appendToBuffer(text.data(), utf8);
    text.truncate(end - text.constData());
    if (cached) {
        *cached = {utf8.toByteArray(), text};
    } else {
        m_lastLongUtf8 = utf8; // a view into the input, which outlives the reader
        m_lastLongText = text;
    }
    return text;
}

std::optional<ChannelValue::Type> ChannelReader::typeOfTag(std::uint8_t tag)
{
    // The kinds follow the tags in order, except that both boolean tags are one kind.
    if (tag > Map)
        return std::nullopt;
    // Tags 1 (True) and 2 (False) both become Bool, so later tags sit one above their kind: Int32
    // is tag 3 and kind 2. Reordering either enum alone breaks this mapping.
    if (tag <= True)
        return ChannelValue::Type(tag);
    return ChannelValue::Type(tag - 1);
}

ChannelValue ChannelReader::read()
{
    return readValue(0);
}

ChannelValue ChannelReader::readValue(int depth)
{
    const std::uint8_t tag = readByte();
    switch (tag) {
    case Null:
        return {};
    case True:
        return true;
    case False:
        return false;
    case Int32:
        return readScalar<std::int32_t>();
    case Int64:
        return readScalar<std::int64_t>();
    case Double:
        return readScalar<double>();
    case String:
        return readUtf8(readLength("text"));
    case Bytes:
        return takeBytes(readLength("byte list"), "byte list").toByteArray();
    case Int32List:
        return readScalars<std::int32_t>("integer list");
    case Int64List:
        return readScalars<std::int64_t>("integer list");
    case DoubleList:
        return readScalars<double>("double list");
    case List: {
        const std::uint32_t count = enterNested(tag, depth);
        ChannelValue::List items;
        items.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i)
            items.push_back(readValue(depth + 1));
        return items;
    }
    case Map: {
        const std::uint32_t count = enterNested(tag, depth);
        ChannelValue::Map entries;
        entries.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            // The key is read in its own statement because function arguments are evaluated in no
            // fixed order, and key and value must be taken in wire order.
            ChannelValue key = readValue(depth + 1);
            entries.emplace_back(std::move(key), readValue(depth + 1));
        }
        return entries;
    }
    default:
        failUnknownTag(tag);
    }
}

// Must accept and refuse the same bytes as readValue, so a tag added there needs its case here
// too.
void ChannelReader::skipValue(std::uint8_t tag, int depth)
{
    switch (tag) {
    case Null:
    case True:
    case False:
        return;
    case Int32:
        readScalar<std::int32_t>();
        return;
    case Int64:
        readScalar<std::int64_t>();
        return;
    case Double:
        readScalar<double>();
        return;
    case String:
        readTextBytes();
        return;
    case Bytes:
        takeBytes(readLength("byte list"), "byte list");
        return;
    case Int32List:
        skipScalars<std::int32_t>("integer list");
        return;
    case Int64List:
        skipScalars<std::int64_t>("integer list");
        return;
    case DoubleList:
        skipScalars<double>("double list");
        return;
    case List:
    case Map: {
        const std::uint32_t count = enterNested(tag, depth);
        // A map is passed over as 2 * count plain values, key and value in turn. A count is at
        // most 0x7FFFFFFF, so doubling it fits 32 bits.
        const std::uint32_t values = tag == List ? count : 2 * count;
        for (std::uint32_t i = 0; i < values; ++i)
            skipValue(readByte(), depth + 1);
        return;
    }
    default:
        failUnknownTag(tag);
    }
}

QByteArray encodeChannelValue(const ChannelValue &value)
{
    ChannelWriter writer;
    writer.write(value);
    return writer.take();
}

ChannelValue decodeChannelValue(QByteArrayView bytes)
{
    ChannelReader reader(bytes);
    ChannelValue value = reader.read();
    reader.expectEnd();
    return value;
}

} // namespace plivet
