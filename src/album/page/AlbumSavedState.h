#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace plivet {

// What the album page keeps for a page recreated in this process: a CBOR map
// {"selection": [texts], "dir": text, "scroll": number}.
struct AlbumSavedState
{
    QStringList selection;
    QString dir;
    double scroll = 0;
};

[[nodiscard]] QByteArray writeAlbumState(const AlbumSavedState &state);
// nullopt, with `why`, for bytes that are not such a map (read with limits: they come back
// from the host). Texts in the selection that are not texts are left out.
[[nodiscard]] std::optional<AlbumSavedState> readAlbumState(QByteArrayView bytes, QString *why);

} // namespace plivet
