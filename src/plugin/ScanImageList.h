#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

namespace plivet {

// One picture found by the scan.
struct ScanImageItem
{
    std::optional<QString> path;     // the file the grid shows; may come later from an event
    std::optional<QString> realPath; // the picture's own file
    std::optional<std::int64_t> size;

    friend bool operator==(const ScanImageItem &, const ScanImageItem &) = default;
};

// The pictures of one directory. A scan reply of 100,000s of pictures is kept as the reply's
// own bytes (shared by every directory of the scan, never copied) with the position of each
// picture's map in them: a picture becomes a ScanImageItem only when someone asks for it, a
// grid cell or a directory's cover, so a large scan costs neither an allocation per picture
// nor a second copy of its texts. Paths that come later (update events) are kept beside the
// bytes and win over the reply's own. A scan that arrives in pages grows its lists: each page
// brings a segment of its own bytes, appended at the end.
class ScanImageList
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ScanImageItem;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = ScanImageItem;

        const_iterator() = default;
        const_iterator(const ScanImageList *list, qsizetype index) : m_list(list), m_index(index) {}
        ScanImageItem operator*() const { return m_list->at(m_index); }
        const_iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_index;
            return before;
        }
        friend bool operator==(const const_iterator &, const const_iterator &) = default;

    private:
        const ScanImageList *m_list = nullptr;
        qsizetype m_index = 0;
    };

    ScanImageList() = default;
    ScanImageList(std::initializer_list<ScanImageItem> items) : ScanImageList(QList<ScanImageItem>(items)) {}
    explicit ScanImageList(const QList<ScanImageItem> &items);
    // The pictures whose maps start at `offsets` in `reply`; the scan reading has checked them.
    // With `realPathIsPath`, a picture without "realPath" takes its "path" as its realPath.
    ScanImageList(QByteArray reply, std::vector<qsizetype> offsets, bool realPathIsPath = false);

    [[nodiscard]] qsizetype size() const { return m_size; }
    [[nodiscard]] bool isEmpty() const { return m_size == 0; }
    [[nodiscard]] ScanImageItem at(qsizetype i) const;
    [[nodiscard]] ScanImageItem operator[](qsizetype i) const { return at(i); }
    [[nodiscard]] ScanImageItem first() const { return at(0); }
    [[nodiscard]] std::optional<QString> path(qsizetype i) const;
    // Gives picture i its displayable path (an update event's news).
    void setPath(qsizetype i, const QString &path) { m_latePaths.insert(i, path); }
    // The pictures of `more` go after these (a later page of the scan).
    void append(ScanImageList &&more);

    [[nodiscard]] const_iterator begin() const { return {this, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, size()}; }
    [[nodiscard]] const_iterator cbegin() const { return begin(); }
    [[nodiscard]] const_iterator cend() const { return end(); }

    friend bool operator==(const ScanImageList &a, const ScanImageList &b);

private:
    struct Segment
    {
        QByteArray bytes;
        std::vector<qsizetype> offsets;
        qsizetype first = 0; // the list position of its first picture
        bool realPathIsPath = false;
    };
    [[nodiscard]] const Segment &segmentOf(qsizetype i) const;

    std::vector<Segment> m_segments;
    qsizetype m_size = 0;
    QHash<qsizetype, QString> m_latePaths;
};

} // namespace plivet
