#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace plivet {

// The selection keys in the order they were chosen, with a count per key beside them so that
// "is this key selected" never walks the list. A key may occur more than once (a host may hand
// in such a pre-selection); it stays selected until its last occurrence is removed.
class AlbumSelection
{
public:
    AlbumSelection() = default;
    explicit AlbumSelection(const QStringList &keys);

    [[nodiscard]] const QStringList &keys() const { return m_keys; }
    [[nodiscard]] qsizetype size() const { return m_keys.size(); }
    [[nodiscard]] bool isEmpty() const { return m_keys.isEmpty(); }
    [[nodiscard]] bool contains(const QString &key) const { return m_counts.contains(key); }

    void append(const QString &key);
    // Removes the first occurrence; false when the key is not there.
    bool removeFirst(const QString &key);

private:
    QStringList m_keys;
    QHash<QString, int> m_counts;
};

} // namespace plivet
