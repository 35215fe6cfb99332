#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace plivet {

// The envelope around a page's saved state: a mark, a format version and the route, so that
// bytes of another route, of another format version, truncated or plain garbage are told
// apart from a page's own state before the page sees them.
namespace SavedState {

inline constexpr quint16 kVersion = 1;

[[nodiscard]] QByteArray wrap(const QString &pageName, const QByteArray &pageState);
// The page's state, or nullopt with `why` filled in.
[[nodiscard]] std::optional<QByteArray> unwrap(const QByteArray &saved, const QString &pageName, QString *why);

} // namespace SavedState

} // namespace plivet
