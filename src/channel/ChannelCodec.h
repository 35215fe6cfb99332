#pragma once

#include "channel/ChannelValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace plivet {

// The value codec of the platform channels. The byte format is described in
// docs/channel-format.md; the host's native half must follow it to the byte.
namespace ChannelWire {
enum Tag : std::uint8_t {
    Null = 0x00,
    True = 0x01,
    False = 0x02,
    Int32 = 0x03,
    Int64 = 0x04,
    Double = 0x05,
    String = 0x06,
    Bytes = 0x07,
    Int32List = 0x08,
    Int64List = 0x09,
    DoubleList = 0x0A,
    List = 0x0B,
    Map = 0x0C,
};
// Lists and maps nested deeper than this are refused by the reader.
inline constexpr int kMaxDepth = 64;
// No length or count may exceed this (it is also what fits a QByteArray).
inline constexpr std::uint32_t kMaxLength = 0x7FFFFFFF;
} // namespace ChannelWire

// Appends values to a growing buffer.
class ChannelWriter
{
public:
    void write(const ChannelValue &value);
    void writeByte(std::uint8_t byte) { m_out.append(char(byte)); }
    void writeLength(std::uint32_t length);
    // Bytes written so far: where the next value will start.
    [[nodiscard]] qsizetype size() const { return m_out.size(); }
    [[nodiscard]] QByteArray take() { return std::move(m_out); }

private:
    void writeUtf8(const QString &text);
    void writeRaw(const void *data, qsizetype size) { m_out.append(static_cast<const char *>(data), size); }

    QByteArray m_out;
    QByteArray m_scratch;
    QStringEncoder m_utf8{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

// Reads values from outside bytes. Every read is bounds-checked; anything truncated or
// malformed throws a FormatException that names the fault and its byte offset. Lengths are
// checked against the bytes that remain before anything is allocated.
//
// Besides read(), the reader lets a caller walk a large value itself without building it:
// take a tag, a list's or map's count, a text's checked bytes, an integer, or check and pass
// over a whole value with skip(). Each step checks exactly what read() would check.
class ChannelReader
{
public:
    explicit ChannelReader(QByteArrayView bytes, qsizetype start = 0);

    ChannelValue read();
    std::uint8_t readByte();
    [[nodiscard]] bool atEnd() const { return m_pos == m_end; }
    // Throws when bytes remain after the last expected value.
    void expectEnd() const;
    [[noreturn]] void fail(const QString &what) const;
    // Where the next byte is read, counted from the start of the whole message.
    [[nodiscard]] qsizetype offset() const { return m_pos - m_begin; }

    // Checks one whole value as read() would, without building it.
    void skip() { skipValue(readByte(), 0); }
    // The same for a value whose tag was just read, nested `depth` levels deep.
    void skipValue(std::uint8_t tag, int depth);
    // After a List or Map tag at nesting `depth`: the number of items or entries.
    std::uint32_t readListCount(int depth);
    std::uint32_t readMapCount(int depth);
    // After a String tag: the text's bytes, checked to be UTF-8 but not decoded.
    QByteArrayView readTextBytes();
    // After an Int32 or Int64 tag.
    std::int64_t readInteger(std::uint8_t tag);

    // The kind a tag stands for; none for a tag that names no kind.
    [[nodiscard]] static std::optional<ChannelValue::Type> typeOfTag(std::uint8_t tag);
    // Text bytes that readTextBytes accepted, as the text read() would give.
    [[nodiscard]] static QString decodeText(QByteArrayView utf8);

private:
    ChannelValue readValue(int depth);
    std::uint32_t readLength(const char *what);
    std::uint32_t readCount(const char *what, qsizetype minBytesPerItem);
    std::uint32_t enterNested(std::uint8_t tag, int depth);
    QByteArrayView takeBytes(std::uint32_t size, const char *what);
    QByteArrayView takeUtf8(std::uint32_t size);
    QString readUtf8(std::uint32_t size);
    [[noreturn]] void failUnknownTag(std::uint8_t tag);
    template<class T>
    T readScalar();
    template<class T>
    std::vector<T> readScalars(const char *what);
    template<class T>
    void skipScalars(const char *what);
    [[nodiscard]] qsizetype remaining() const { return m_end - m_pos; }

    // Short texts (map keys above all) repeat a lot: they are decoded once per reader and then
    // shared, which saves an allocation per occurrence. Made on the first short text, so a
    // reader that only walks or checks bytes costs nothing for it.
    struct ShortText
    {
        QByteArray utf8;
        QString text;
    };
    static constexpr std::uint32_t kShortTextBytes = 24;
    using ShortTexts = std::array<ShortText, 64>;

    // A longer text that repeats the one just before it (a picture's "realPath" after its
    // "path") shares that text's characters instead of holding a second copy.
    QByteArrayView m_lastLongUtf8;
    QString m_lastLongText;

    const std::uint8_t *m_begin;
    const std::uint8_t *m_pos;
    const std::uint8_t *m_end;
    QStringDecoder m_utf8;
    std::unique_ptr<ShortTexts> m_shortTexts;
};

// One value as bytes, and back (the whole input must be exactly one value).
QByteArray encodeChannelValue(const ChannelValue &value);
ChannelValue decodeChannelValue(QByteArrayView bytes);

} // namespace plivet
