/*
 * Keeps directories in arrival order in a deque, with a hash from key to position for lookup. The
 * positions stay right because entries are added at the end and not removed, and because insert,
 * which append also uses for new keys, updates both together.
 */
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
    // size() is still the old count here, which is the place the entry takes on the next line;
    // swapping the two lines would index one too far.
    m_index.insert(key, size());
    m_entries.push_back({key, std::move(items)});
}

void ScanImageMap::append(ScanImageMap &&page)
{
    for (Entry &entry : page.m_entries) {
        if (Items *existing = find(entry.key))
            existing->append(std::move(entry.items));
        else
            insert(entry.key, std::move(entry.items));
    }
    // The loop has moved the lists out but left keys and index behind; this leaves the page
    // properly empty.
    page = ScanImageMap();
}

void ScanImageMap::reserve(qsizetype directories)
{
    // Only the hash can reserve; std::deque has no such call.
    m_index.reserve(directories);
}

} // namespace plivet
