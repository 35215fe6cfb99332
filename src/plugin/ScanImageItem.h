#pragma once

#include "plugin/ScanImageList.h"

#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <deque>

namespace plivet {

// The scan result: directory name -> its pictures, in the order the reply delivered them.
// The key "IsVessikAlbumAllImages" names the directory of all pictures.
class ScanImageMap
{
public:
    using Items = ScanImageList;
    struct Entry
    {
        QString key;
        Items items;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    [[nodiscard]] qsizetype size() const { return qsizetype(m_entries.size()); }
    [[nodiscard]] bool isEmpty() const { return m_entries.empty(); }
    [[nodiscard]] bool contains(const QString &key) const { return m_index.contains(key); }
    [[nodiscard]] QStringList keys() const;

    // nullptr when there is no such directory.
    [[nodiscard]] const Items *find(const QString &key) const;
    [[nodiscard]] Items *find(const QString &key);

    // A new key goes to the end; an existing key keeps its place and gets the new list.
    void insert(const QString &key, Items items);
    // A later page of the scan: each of its lists goes after the list of the same key, a new
    // key to the end. Lists already handed out (see AlbumPictureList) stay where they are.
    void append(ScanImageMap &&page);
    void reserve(qsizetype directories);

    // Entries in order. Change the lists through mutable iteration if needed, never the keys.
    [[nodiscard]] auto begin() const { return m_entries.cbegin(); }
    [[nodiscard]] auto end() const { return m_entries.cend(); }
    [[nodiscard]] auto begin() { return m_entries.begin(); }
    [[nodiscard]] auto end() { return m_entries.end(); }

    friend bool operator==(const ScanImageMap &a, const ScanImageMap &b) { return a.m_entries == b.m_entries; }

private:
    std::deque<Entry> m_entries; // a deque: an entry never moves when others are added
    QHash<QString, qsizetype> m_index;
};

inline constexpr QLatin1StringView kAllImagesKey{"IsVessikAlbumAllImages"};

} // namespace plivet
