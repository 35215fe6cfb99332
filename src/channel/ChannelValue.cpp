/*
 * Provides the lookups, readable text and equality of ChannelValue. A value's kind is the index of
 * its alternative in the variant, so the Type enum, the variant and the name table must keep the
 * same order. Lists and maps are handled by recursion into their items.
 */
#include "channel/ChannelValue.h"

#include <QStringList>

#include <bit>

namespace plivet {

namespace {

// Doubles get QString::number's default six significant digits, so 0.123456789 reads 0.123457.
template<class T>
QString numbersText(const std::vector<T> &numbers)
{
    QStringList parts;
    parts.reserve(qsizetype(numbers.size()));
    for (T n : numbers)
        parts << QString::number(n);
    return u'[' + parts.join(u", "_qs) + u']';
}

bool sameDoubles(const std::vector<double> &a, const std::vector<double> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); });
}

} // namespace

std::int64_t ChannelValue::toInt64(bool *ok) const
{
    if (ok)
        *ok = isInteger();
    if (const auto *v = asInt32())
        return *v;
    if (const auto *v = asInt64())
        return *v;
    return 0;
}

const ChannelValue *ChannelValue::value(QStringView key) const
{
    const Map *map = asMap();
    if (!map)
        return nullptr;
    // Searching from the back lets the last of several equal keys win: in {a: 1, a: 2} the key a
    // gives 2. Keys that are not texts are passed over.
    for (auto entry = map->rbegin(); entry != map->rend(); ++entry) {
        if (const QString *k = entry->first.asString(); k && *k == key)
            return &entry->second;
    }
    return nullptr;
}

QString ChannelValue::typeName(Type type)
{
    static const char *const names[] = {"null",       "bool",       "int32",       "int64", "double", "text",
                                        "bytes",      "int32 list", "int64 list",  "double list", "list",  "map"};
    return QString::fromLatin1(names[std::size_t(type)]);
}

QString ChannelValue::toText() const
{
    switch (type()) {
    case Type::Null:
        return u"null"_qs;
    case Type::Bool:
        return *asBool() ? u"true"_qs : u"false"_qs;
    case Type::Int32:
    case Type::Int64:
        return QString::number(toInt64());
    case Type::Double:
        // 17 significant digits tell any two different finite doubles apart; 0.1 reads
        // 0.10000000000000001.
        return QString::number(*asDouble(), 'g', 17);
    case Type::String:
        return *asString();
    case Type::Bytes:
        return u"<%1 bytes>"_qs.arg(asBytes()->size());
    case Type::Int32List:
        return numbersText(*asInt32List());
    case Type::Int64List:
        return numbersText(*asInt64List());
    case Type::DoubleList:
        return numbersText(*asDoubleList());
    case Type::List: {
        QStringList parts;
        for (const ChannelValue &v : *asList())
            parts << v.toText();
        return u'[' + parts.join(u", "_qs) + u']';
    }
    case Type::Map: {
        QStringList parts;
        for (const Entry &e : *asMap())
            parts << e.first.toText() + u": "_qs + e.second.toText();
        return u'{' + parts.join(u", "_qs) + u'}';
    }
    }
    return {};
}

bool operator==(const ChannelValue &a, const ChannelValue &b)
{
    if (a.type() != b.type())
        return false;
    if (const double *x = a.asDouble())
        return std::bit_cast<std::uint64_t>(*x) == std::bit_cast<std::uint64_t>(*b.asDouble());
    if (const auto *x = a.asDoubleList())
        return sameDoubles(*x, *b.asDoubleList());
    // Lists and maps compare item by item through this operator, so nested doubles go by their
    // bits too. Order counts: the same entries in another order are unequal.
    return a.m_data == b.m_data;
}

} // namespace plivet
