#include "plugin/ScanImageItem.h"

namespace plivet {

QStringList ScanImageMap::keys() const
{
    QStringList keys;
    keys.reserve(size());
    for (const Entry &entry : m_entries)
        keys << entry.key;
    return keys;
}

const ScanImageMap::Items *ScanImageMap::find(const QString &key) const
{
    const auto found = m_index.constFind(key);
    return found == m_index.constEnd() ? nullptr : &m_entries[std::size_t(*found)].items;
}

ScanImageMap::Items *ScanImageMap::find(const QString &key)
{
    const auto found = m_index.constFind(key);
    return found == m_index.constEnd() ? nullptr : &m_entries[std::size_t(*found)].items;
}

void ScanImageMap::insert(const QString &key, Items items)
{
    if (Items *existing = find(key)) {
        *existing = std::move(items);
        return;
    }
    m_index.insert(key, size());
    m_entries.push_back({key, std::move(items)});
}

void ScanImageMap::reserve(qsizetype directories)
{
    m_entries.reserve(std::size_t(directories));
    m_index.reserve(directories);
}

} // namespace plivet
