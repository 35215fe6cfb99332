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

// The pictures of one directory. A scan of 100,000s of pictures costs neither an allocation per
// picture nor a second copy of its texts: a picture becomes a ScanImageItem only when someone
// asks for it, a grid cell or a directory's cover. A whole-list reply is kept as the reply's own
// bytes (shared by every directory of the scan, never copied) with the position of each
// picture's map in them; the pictures of a scan page are kept packed (see PackedPictures), the
// page's bytes are not kept. Paths that come later (update events) are kept beside the bytes
// and win over the reply's own. A scan that arrives in pages grows its lists: each page's
// pictures are appended at the end.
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
    ScanImageList(QByteArray reply, std::vector<std::uint32_t> offsets);
    // The pictures that start at `offsets` in bytes that PackedPictures wrote.
    [[nodiscard]] static ScanImageList packed(QByteArray bytes, std::vector<std::uint32_t> offsets);

    [[nodiscard]] qsizetype size() const { return qsizetype(m_offsets.size()); }
    [[nodiscard]] bool isEmpty() const { return m_offsets.empty(); }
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
    enum class Encoding : std::uint8_t { ReplyMap, Packed };
    // Pictures from one set of bytes: from list position `first` to the next run's.
    struct Run
    {
        QByteArray bytes;
        std::uint32_t first = 0;
        Encoding encoding = Encoding::ReplyMap;
    };
    [[nodiscard]] const Run &runOf(qsizetype i) const;

    std::vector<Run> m_runs;
    std::vector<std::uint32_t> m_offsets; // each picture's start in its run's bytes
    QHash<qsizetype, QString> m_latePaths;
};

// Writes pictures in the list's own compact form: a byte of flags, then the path's and the
// realPath's UTF-8 bytes (each after its length) and the size, each only where present; a
// realPath equal to the path is a flag alone.
class PackedPictures
{
public:
    // Where the picture starts in the bytes.
    std::uint32_t add(std::optional<QByteArrayView> path, std::optional<QByteArrayView> realPath,
                      std::optional<std::int64_t> size);
    [[nodiscard]] QByteArray take();

    // The picture that starts at `offset` in `bytes`.
    [[nodiscard]] static ScanImageItem read(const QByteArray &bytes, std::uint32_t offset);

private:
    void addText(QByteArrayView utf8);
    QByteArray m_bytes;
};

} // namespace plivet
