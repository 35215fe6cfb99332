/*
 * Stores a directory's pictures as 32-bit offsets into one or more runs of bytes, and builds a
 * ScanImageItem when one is asked for. A run holds either the reply's own maps or the packed form
 * that PackedPictures writes, and at() picks the decoder by the run's encoding. Paths set later
 * sit in a separate hash by list position and are laid over the decoded picture. Appending a list
 * adds its runs and moves its positions up, while the offsets stay as they are.
 */
#include "plugin/ScanImageList.h"

#include "plugin/ScanPictureReading.h"

#include "common/async/Errors.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace plivet {

namespace {

// RealPathIsPath and HasRealPath exclude each other, and RealPathIsPath comes only together with
// HasPath.
enum PackedFlag : std::uint8_t {
    HasPath = 1,
    HasRealPath = 2,
    RealPathIsPath = 4,
    HasSize = 8,
};

constexpr std::uint8_t kLongText = 0xFF; // a length of 255 or more follows in four bytes

// Serves for byte positions and for picture counts alike, as both are kept in 32 bits.
std::uint32_t toOffset(qsizetype position)
{
    if (position < 0 || std::uint64_t(position) > std::numeric_limits<std::uint32_t>::max())
        throw FormatException(u"Scan reply: more than 4 GiB of pictures"_qs);
    return std::uint32_t(position);
}

} // namespace

std::uint32_t PackedPictures::add(std::optional<QByteArrayView> path, std::optional<QByteArrayView> realPath,
                                  std::optional<std::int64_t> size)
{
    const std::uint32_t offset = toOffset(m_bytes.size());
    // Two absent paths do not count as the same. With path and realPath both "/a" and a size, the
    // flags are 1 + 4 + 8 = 13 and the picture takes 1 + 1 + 2 + 8 = 12 bytes.
    const bool samePaths = path && realPath && *path == *realPath;
    std::uint8_t flags = 0;
    if (path)
        flags |= HasPath;
    if (samePaths)
        flags |= RealPathIsPath;
    else if (realPath)
        flags |= HasRealPath;
    if (size)
        flags |= HasSize;
    m_bytes.append(char(flags));
    if (path)
        addText(*path);
    if (realPath && !samePaths)
        addText(*realPath);
    if (size) {
        const std::int64_t value = *size;
        m_bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
    }
    toOffset(m_bytes.size()); // the next picture's offset must fit too
    return offset;
}

// A text of 254 bytes takes 255 in all, one of 255 takes 260. The long length is in the machine's
// own byte order, which read() copies back the same way.
void PackedPictures::addText(QByteArrayView utf8)
{
    const auto length = std::uint32_t(utf8.size());
    if (length < kLongText) {
        m_bytes.append(char(length));
    } else {
        m_bytes.append(char(kLongText));
        m_bytes.append(reinterpret_cast<const char *>(&length), sizeof length);
    }
    m_bytes.append(utf8.data(), utf8.size());
}

QByteArray PackedPictures::take()
{
    // The list may hold these bytes for long, so spare capacity is dropped first. The exchange
    // leaves the writer empty, and its next picture starts at offset 0 again.
    m_bytes.squeeze();
    return std::exchange(m_bytes, {});
}

ScanImageItem PackedPictures::read(const QByteArray &bytes, std::uint32_t offset)
{
    // `at` moves forward through the picture, so the fields must be read in the order add() wrote
    // them: path, realPath, size.
    const char *at = bytes.constData() + offset;
    const auto text = [&at] {
        std::uint32_t length = std::uint8_t(*at++);
        if (length == kLongText) {
            std::memcpy(&length, at, sizeof length);
            at += sizeof length;
        }
        const QByteArrayView utf8(at, qsizetype(length));
        at += length;
        return ChannelReader::decodeText(utf8);
    };
    const auto flags = std::uint8_t(*at++);
    ScanImageItem item;
    if (flags & HasPath)
        item.path = text();
    if (flags & RealPathIsPath)
        item.realPath = item.path;
    else if (flags & HasRealPath)
        item.realPath = text();
    if (flags & HasSize) {
        std::int64_t size = 0;
        // Copied rather than read through a pointer, because the number can start at an unaligned
        // address.
        std::memcpy(&size, at, sizeof size);
        item.size = size;
    }
    return item;
}

ScanImageList::ScanImageList(const QList<ScanImageItem> &items)
{
    PackedPictures packed;
    std::vector<std::uint32_t> offsets;
    offsets.reserve(std::size_t(items.size()));
    for (const ScanImageItem &item : items) {
        // An absent text and an empty one both give an empty array here; the optional passed to
        // add() keeps them apart.
        const QByteArray path = item.path ? item.path->toUtf8() : QByteArray();
        const QByteArray realPath = item.realPath ? item.realPath->toUtf8() : QByteArray();
        offsets.push_back(packed.add(item.path ? std::optional<QByteArrayView>(path) : std::nullopt,
                                     item.realPath ? std::optional<QByteArrayView>(realPath) : std::nullopt, item.size));
    }
    *this = ScanImageList::packed(packed.take(), std::move(offsets));
}

ScanImageList::ScanImageList(QByteArray reply, std::vector<std::uint32_t> offsets) : m_offsets(std::move(offsets))
{
    // An empty list gets no run, so it does not hold on to the reply, and every run has at least
    // one picture.
    if (!m_offsets.empty())
        m_runs.push_back({std::move(reply), 0, Encoding::ReplyMap});
}

ScanImageList ScanImageList::packed(QByteArray bytes, std::vector<std::uint32_t> offsets)
{
    ScanImageList list;
    list.m_offsets = std::move(offsets);
    if (!list.m_offsets.empty())
        list.m_runs.push_back({std::move(bytes), 0, Encoding::Packed});
    return list;
}

void ScanImageList::append(ScanImageList &&more)
{
    // Taken before anything grows. With 3 pictures here, the other list's first run moves from 0
    // to 3 and its late path for picture 1 to 4.
    const qsizetype before = size();
    const std::uint32_t shift = toOffset(before);
    for (Run &run : more.m_runs) {
        run.first += shift;
        m_runs.push_back(std::move(run));
    }
    // Copied unchanged, since an offset counts within its run's bytes and not within the list.
    m_offsets.insert(m_offsets.end(), more.m_offsets.begin(), more.m_offsets.end());
    // runOf() narrows an index to 32 bits to compare it, so the new count must fit too.
    toOffset(size());
    for (auto late = more.m_latePaths.cbegin(); late != more.m_latePaths.cend(); ++late)
        m_latePaths.insert(late.key() + before, late.value());
    more = ScanImageList();
}

const ScanImageList::Run &ScanImageList::runOf(qsizetype i) const
{
    if (i < 0 || i >= size())
        throw std::out_of_range("ScanImageList: no such picture");
    // A scan has a few dozen pages at most: the last run whose first picture is not after i.
    const auto next = std::upper_bound(m_runs.begin(), m_runs.end(), std::uint32_t(i),
                                       [](std::uint32_t at, const Run &run) { return at < run.first; });
    // With runs starting at 0, 20 and 40, picture 20 finds the run at 40 and steps back to the one
    // at 20. The first run starts at 0, so there is always one to step back to.
    return *(next - 1);
}

ScanImageItem ScanImageList::at(qsizetype i) const
{
    const Run &run = runOf(i);
    const std::uint32_t offset = m_offsets[std::size_t(i)];
    ScanImageItem item;
    if (run.encoding == Encoding::Packed) {
        item = PackedPictures::read(run.bytes, offset);
    } else {
        ChannelReader reader(run.bytes, offset);
        reader.readByte(); // the map's tag
        item = readScanPicture(reader, {}, i);
    }
    // Replaces the path alone; realPath and size stay as decoded.
    if (const auto late = m_latePaths.constFind(i); late != m_latePaths.constEnd())
        item.path = *late;
    return item;
}

std::optional<QString> ScanImageList::path(qsizetype i) const
{
    // A late path is answered without decoding the picture.
    if (const auto late = m_latePaths.constFind(i); late != m_latePaths.constEnd())
        return *late;
    return at(i).path;
}

bool operator==(const ScanImageList &a, const ScanImageList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        // Compares decoded pictures, so lists with different encodings or runs are equal when
        // their pictures are.
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

} // namespace plivet
