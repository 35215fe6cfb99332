#pragma once

#include "plugin/ScanImageItem.h"

#include <memory>

namespace plivet {

// The pictures of one directory as the album publishes them: a read-only view of the list
// that the model keeps in its scan result. Publishing it shares that list instead of copying
// it, and late paths that the model writes into the list are seen through every view, so a
// push after an update event costs nothing however many pictures there are. A picture is made
// from the scan's bytes when it is asked for (see ScanImageList).
class AlbumPictureList
{
public:
    using Items = ScanImageMap::Items;

    AlbumPictureList() = default;
    explicit AlbumPictureList(std::shared_ptr<const Items> items) : m_items(std::move(items)) {}

    [[nodiscard]] qsizetype size() const { return m_items ? m_items->size() : 0; }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    [[nodiscard]] ScanImageItem at(qsizetype i) const { return m_items->at(i); }
    [[nodiscard]] ScanImageItem operator[](qsizetype i) const { return at(i); }
    [[nodiscard]] std::optional<QString> path(qsizetype i) const { return m_items->path(i); }
    [[nodiscard]] bool hasIndex(qsizetype i) const { return i >= 0 && i < size(); }
    [[nodiscard]] auto begin() const { return m_items ? m_items->cbegin() : Items::const_iterator(); }
    [[nodiscard]] auto end() const { return m_items ? m_items->cend() : Items::const_iterator(); }

    // Whether both views show the very same list (not merely equal pictures).
    [[nodiscard]] bool isSameListAs(const AlbumPictureList &other) const { return m_items == other.m_items; }

    friend bool operator==(const AlbumPictureList &a, const AlbumPictureList &b)
    {
        return a.isSameListAs(b) || (a.isEmpty() && b.isEmpty()) || (a.m_items && b.m_items && *a.m_items == *b.m_items);
    }

private:
    std::shared_ptr<const Items> m_items;
};

} // namespace plivet
