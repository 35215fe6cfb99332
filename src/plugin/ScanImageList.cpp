#include "plugin/ScanImageList.h"

#include "plugin/ScanPictureReading.h"

namespace plivet {

ScanImageList::ScanImageList(const QList<ScanImageItem> &items)
{
    // Written the way a reply carries them, so that one kind of list serves every scan.
    ChannelWriter writer;
    m_offsets.reserve(std::size_t(items.size()));
    for (const ScanImageItem &item : items) {
        ChannelValue::Map fields;
        if (item.path)
            fields.emplace_back(u"path"_qs, *item.path);
        if (item.size)
            fields.emplace_back(u"size"_qs, ChannelValue(*item.size));
        if (item.realPath)
            fields.emplace_back(u"realPath"_qs, *item.realPath);
        m_offsets.push_back(writer.size());
        writer.write(fields);
    }
    m_bytes = writer.take();
}

ScanImageList::ScanImageList(QByteArray reply, std::vector<qsizetype> offsets)
    : m_bytes(std::move(reply)), m_offsets(std::move(offsets))
{
}

ScanImageItem ScanImageList::at(qsizetype i) const
{
    ChannelReader reader(m_bytes, m_offsets.at(std::size_t(i)));
    reader.readByte(); // the map's tag
    ScanImageItem item = readScanPicture(reader, {}, i, true);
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
