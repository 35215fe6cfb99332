/*
 * Reads one picture's map straight from the reply bytes, entry by entry, without building a value
 * for it first. Each entry's key is matched to a field, and then exactly one value is read or
 * skipped, which keeps the reader at the start of the next entry. Texts stay views into the reply
 * until readScanPicture decodes them, so the reply's bytes must outlive the raw fields. The two
 * naming helpers at the end serve the error messages.
 */
#include "plugin/ScanPictureReading.h"

#include "common/async/Errors.h"

namespace plivet {

using namespace ChannelWire;

namespace {

enum class Field { Path, RealPath, Size, Dir, Other };

// The entry's key, the reader standing at its tag. A key that is no text names no field.
Field readFieldName(ChannelReader &reader, int depth)
{
    // A key that is not text is skipped whole, so on every return the reader stands at the entry's
    // value, which the caller must still consume.
    const std::uint8_t tag = reader.readByte();
    if (tag != String) {
        reader.skipValue(tag, depth);
        return Field::Other;
    }
    const QByteArrayView name = reader.readTextBytes();
    if (name == "path")
        return Field::Path;
    if (name == "realPath")
        return Field::RealPath;
    if (name == "size")
        return Field::Size;
    if (name == "dir")
        return Field::Dir;
    return Field::Other;
}

[[noreturn]] void wrongKind(ChannelReader &reader, std::uint8_t tag, int depth, QLatin1StringView field,
                            const QString &dir, qsizetype index, const char *wanted)
{
    // The last call fills its three places in one pass, so a directory named "a%5" appears as it
    // is and its "%5" is not replaced by the wanted kind.
    throw TypeError(u"Scan reply: \"%1\" of picture %2 in directory %3 is %4, not %5"_qs.arg(field)
                        .arg(index)
                        .arg(scanDirLabel(dir), scanKindName(reader, tag, depth), QLatin1StringView(wanted)));
}

void readText(ChannelReader &reader, std::optional<QByteArrayView> &text, QLatin1StringView field,
              const QString &dir, qsizetype index, int depth)
{
    const std::uint8_t tag = reader.readByte();
    if (tag == Null)
        text.reset(); // present but null: as good as missing
    else if (tag == String)
        text = reader.readTextBytes();
    else
        wrongKind(reader, tag, depth, field, dir, index, "a text");
}

std::optional<QString> decoded(const std::optional<QByteArrayView> &utf8)
{
    return utf8 ? std::optional(ChannelReader::decodeText(*utf8)) : std::nullopt;
}

} // namespace

QString scanDirLabel(const QString &dir)
{
    return u'"' + dir + u'"';
}

// Consumes nothing of the value when the tag is known, so the reader is left in the middle of an
// entry; callers use the name to throw, not to read on.
QString scanKindName(ChannelReader &reader, std::uint8_t tag, int depth)
{
    if (const auto type = ChannelReader::typeOfTag(tag))
        return ChannelValue::typeName(*type);
    reader.skipValue(tag, depth); // throws: no kind has this tag
    Q_UNREACHABLE();
}

ScanPictureFields readScanPictureFields(ChannelReader &reader, const QString &dir, qsizetype index, bool withFolder)
{
    // 2 + 1 = 3: keys and values lie one level below the picture's own map.
    constexpr int fieldDepth = kScanPictureDepth + 1;
    ScanPictureFields fields;
    const std::uint32_t entries = reader.readMapCount(kScanPictureDepth);
    // Entries in order; a field named twice keeps its last value, as a map read from the wire would.
    for (std::uint32_t i = 0; i < entries; ++i) {
        switch (readFieldName(reader, fieldDepth)) {
        case Field::Path:
            readText(reader, fields.path, QLatin1StringView("path"), dir, index, fieldDepth);
            break;
        case Field::RealPath:
            readText(reader, fields.realPath, QLatin1StringView("realPath"), dir, index, fieldDepth);
            break;
        case Field::Size: {
            const std::uint8_t tag = reader.readByte();
            // Both integer widths end up in the same 64-bit field. A null clears a size read
            // earlier from a repeated key, so 5 followed by null leaves it absent.
            if (tag == Int32 || tag == Int64)
                fields.size = reader.readInteger(tag);
            else if (tag == Null)
                fields.size.reset();
            else
                wrongKind(reader, tag, fieldDepth, QLatin1StringView("size"), dir, index, "an integer");
            break;
        }
        case Field::Dir:
            if (withFolder) {
                readText(reader, fields.folder, QLatin1StringView("dir"), dir, index, fieldDepth);
                break;
            }
            // Skipped whatever its kind, so a "dir" that is a number is an error only when the
            // folder was asked for.
            reader.skipValue(reader.readByte(), fieldDepth);
            break;
        case Field::Other: // other keys are no business of the album, but they must be readable
            reader.skipValue(reader.readByte(), fieldDepth);
            break;
        }
    }
    return fields;
}

ScanImageItem readScanPicture(ChannelReader &reader, const QString &dir, qsizetype index)
{
    // The folder is not asked for, and a missing "realPath" stays absent here, unlike in the
    // pages, where "path" takes its place.
    const ScanPictureFields fields = readScanPictureFields(reader, dir, index);
    return {decoded(fields.path), decoded(fields.realPath), fields.size};
}

} // namespace plivet
