/*
 * Wraps a page's state in a small header and takes it off again. unwrap() reads the fields in the
 * order wrap() wrote them and stops at the first mismatch with a reason, so a change to one needs
 * the same change in the other.
 */
#include "bridge/SavedState.h"

#include <QDataStream>
#include <QIODevice>

namespace plivet::SavedState {

namespace {
constexpr quint32 kMark = 0x504c5653; // "PLVS"
// Pinned so that the byte layout does not depend on the Qt version in use.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;
} // namespace

QByteArray wrap(const QString &pageName, const QByteArray &pageState)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMark << kVersion << pageName << pageState;
    return bytes;
}

std::optional<QByteArray> unwrap(const QByteArray &saved, const QString &pageName, QString *why)
{
    QDataStream in(saved);
    in.setVersion(kStreamVersion);
    quint32 mark = 0;
    // The integer width must match kVersion, since the stream stores two bytes for it.
    quint16 version = 0;
    in >> mark >> version;
    if (in.status() != QDataStream::Ok || mark != kMark) {
        *why = u"not a saved page state"_qs;
        return std::nullopt;
    }
    // Tested before the rest is read, because another version may lay out the remaining bytes
    // differently.
    if (version != kVersion) {
        *why = u"format version %1, this module reads %2"_qs.arg(version).arg(kVersion);
        return std::nullopt;
    }
    QString route;
    QByteArray pageState;
    in >> route >> pageState;
    // Bytes left over after the state count as damage too.
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        *why = u"truncated or damaged"_qs;
        return std::nullopt;
    }
    if (route != pageName) {
        *why = u"saved by the page \"%1\""_qs.arg(route);
        return std::nullopt;
    }
    // An empty state comes back as an empty array, which differs from nullopt.
    return pageState;
}

} // namespace plivet::SavedState
