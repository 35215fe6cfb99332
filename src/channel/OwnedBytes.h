#pragma once

#include <QByteArray>

namespace plivet {

// Bytes that the module may keep after the call that handed them over. A host may pass a
// QByteArray over its own buffer (QByteArray::fromRawData), valid only during that call: such
// bytes are copied. Bytes that own their memory are shared as they are, so a large reply
// costs no copy.
[[nodiscard]] inline QByteArray ownedBytes(const QByteArray &bytes)
{
    QByteArray kept = bytes;
    if (!kept.isEmpty() && !kept.data_ptr().isMutable()) // no block of its own: raw data
        return QByteArray(bytes.constData(), bytes.size());
    return kept;
}

} // namespace plivet
