/*
 * Reads a signed 64-bit integer from text by splitting off sign and base prefix, converting the
 * digits as an unsigned magnitude and then applying the sign within range; "-0x10" gives -16.
 */
#include "common/net/BaseRespR.h"

namespace plivet {

std::optional<qint64> parseIntegerText(QStringView text)
{
    QStringView rest = text.trimmed();
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest = rest.mid(1);
    }
    int base = 10;
    // A bare "0x" has no digits after the prefix, so it stays decimal and fails at the x.
    if (rest.size() > 2 && rest.front() == u'0' && (rest[1] == u'x' || rest[1] == u'X')) {
        base = 16;
        rest = rest.mid(2);
    }
    if (rest.isEmpty())
        return std::nullopt;
    // QString's own conversion accepts signs and blanks again; admit digits only here.
    for (const QChar c : rest) {
        const bool decimal = c >= u'0' && c <= u'9';
        const bool hex = decimal || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        const bool digit = base == 10 ? decimal : hex;
        if (!digit)
            return std::nullopt;
    }
    bool ok = false;
    const quint64 magnitude = rest.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    constexpr quint64 maxPositive = quint64(std::numeric_limits<qint64>::max());
    if (negative) {
        if (magnitude > maxPositive + 1)
            return std::nullopt;
        // The magnitude 2^63 exists only as a negative value; converting it to qint64 and negating
        // would overflow, so the minimum is returned directly.
        return magnitude == maxPositive + 1 ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    }
    if (magnitude > maxPositive)
        return std::nullopt;
    return qint64(magnitude);
}

} // namespace plivet
