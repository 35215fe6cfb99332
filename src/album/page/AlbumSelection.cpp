/*
 * Keeps the ordered key list and the count per key in step on each append and removal.
 */
#include "album/page/AlbumSelection.h"

namespace plivet {

AlbumSelection::AlbumSelection(const QStringList &keys)
{
    for (const QString &key : keys)
        append(key);
}

void AlbumSelection::append(const QString &key)
{
    m_keys.append(key);
    ++m_counts[key];
}

bool AlbumSelection::removeFirst(const QString &key)
{
    const auto count = m_counts.find(key);
    if (count == m_counts.end())
        return false;
    m_keys.removeAt(m_keys.indexOf(key));
    // contains() tests for the entry itself, so a count of 0 must not stay behind.
    if (--*count == 0)
        m_counts.erase(count);
    return true;
}

} // namespace plivet
