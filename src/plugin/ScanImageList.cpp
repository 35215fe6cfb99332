#include "plugin/ScanImageList.h"

#include "plugin/ScanPictureReading.h"

#include <algorithm>
#include <stdexcept>

namespace plivet {

ScanImageList::ScanImageList(const QList<ScanImageItem> &items)
{
    // Written the way a reply carries them, so that one kind of list serves every scan.
    ChannelWriter writer;
    std::vector<qsizetype> offsets;
    offsets.reserve(std::size_t(items.size()));
    for (const ScanImageItem &item : items) {
        ChannelValue::Map fields;
        if (item.path)
            fields.emplace_back(u"path"_qs, *item.path);
        if (item.size)
            fields.emplace_back(u"size"_qs, ChannelValue(*item.size));
        if (item.realPath)
            fields.emplace_back(u"realPath"_qs, *item.realPath);
        offsets.push_back(writer.size());
        writer.write(fields);
    }
    *this = ScanImageList(writer.take(), std::move(offsets));
}

ScanImageList::ScanImageList(QByteArray reply, std::vector<qsizetype> offsets, bool realPathIsPath)
{
    m_size = qsizetype(offsets.size());
    if (m_size > 0)
        m_segments.push_back({std::move(reply), std::move(offsets), 0, realPathIsPath});
}

void ScanImageList::append(ScanImageList &&more)
{
    for (Segment &segment : more.m_segments) {
        segment.first = m_size;
        m_size += qsizetype(segment.offsets.size());
        m_segments.push_back(std::move(segment));
    }
    for (auto late = more.m_latePaths.cbegin(); late != more.m_latePaths.cend(); ++late)
        m_latePaths.insert(late.key() + m_size - more.m_size, late.value());
    more = ScanImageList();
}

const ScanImageList::Segment &ScanImageList::segmentOf(qsizetype i) const
{
    if (i < 0 || i >= m_size)
        throw std::out_of_range("ScanImageList: no such picture");
    // A scan has a few dozen pages at most: the last one whose first picture is not after i.
    const auto next = std::upper_bound(m_segments.begin(), m_segments.end(), i,
                                       [](qsizetype at, const Segment &segment) { return at < segment.first; });
    return *(next - 1);
}

ScanImageItem ScanImageList::at(qsizetype i) const
{
    const Segment &segment = segmentOf(i);
    ChannelReader reader(segment.bytes, segment.offsets[std::size_t(i - segment.first)]);
    reader.readByte(); // the map's tag
    ScanImageItem item = readScanPicture(reader, {}, i, true);
    if (segment.realPathIsPath && !item.realPath)
        item.realPath = item.path;
    if (const auto late = m_latePaths.constFind(i); late != m_latePaths.constEnd())
        item.path = *late;
    return item;
}

std::optional<QString> ScanImageList::path(qsizetype i) const
{
    if (const auto late = m_latePaths.constFind(i); late != m_latePaths.constEnd())
        return *late;
    return at(i).path;
}

bool operator==(const ScanImageList &a, const ScanImageList &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

} // namespace plivet
