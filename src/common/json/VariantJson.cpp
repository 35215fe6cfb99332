/*
 * Converts between Qt variants and Json in both directions. Going to Json, Reader walks the map
 * recursively: read decides by the variant's type and hands containers to object or array, which
 * call read again one level deeper with a longer path. A value that cannot be converted is dropped
 * and its path noted, and the rest of the walk goes on. The way back is a single recursive switch
 * over the Json type.
 */
#include "common/json/VariantJson.h"

#include <QVariantHash>
#include <QVariantList>

#include <limits>

namespace plivet {

namespace {

struct Reader
{
    QStringList *leftOut;
    int maxDepth;

    // The list is optional: with a null leftOut the value is still dropped, just not reported.
    void leave(const QString &path, const QString &why) const
    {
        if (leftOut)
            leftOut->append(path + u" ("_qs + why + u')');
    }

    template<typename Map>
    Json object(const Map &map, const QString &path, int depth) const
    {
        Json out = Json::object();
        QStringList keys = map.keys();
        keys.sort(); // a hash has no order of its own; read it as a QVariantMap would be
        for (const QString &key : keys) {
            // Keys at the top have no leading dot, so an inner value reads as "key.inner".
            const QString at = path.isEmpty() ? key : path + u'.' + key;
            if (auto value = read(map.value(key), at, depth + 1))
                out[key.toStdString()] = std::move(*value);
        }
        return out;
    }

    // Elements left out close the gap: if the second of three cannot be read, the result has two
    // elements, while the reported path keeps the source index, "key[1]".
    template<typename List>
    Json array(const List &list, const QString &path, int depth) const
    {
        Json out = Json::array();
        for (qsizetype i = 0; i < list.size(); ++i) {
            // Wrapping in QVariant lets the texts of a QStringList take the same route through
            // read as the elements of a QVariantList.
            if (auto value = read(QVariant(list.at(i)), path + u'[' + QString::number(i) + u']', depth + 1))
                out.push_back(std::move(*value));
        }
        return out;
    }

    std::optional<Json> read(const QVariant &value, const QString &path, int depth) const
    {
        // The outermost map is depth 0 and its values depth 1. With maxDepth 1, {a: [5]} becomes
        // {a: []} and "a[0]" is reported: the container stays, its contents go.
        if (depth > maxDepth) {
            leave(path, u"nested too deep"_qs);
            return std::nullopt;
        }
        switch (value.typeId()) {
        // An invalid QVariant counts as null and is kept, not reported as left out.
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            return Json(nullptr);
        case QMetaType::Bool:
            return Json(value.toBool());
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::SChar:
            return Json(value.toLongLong());
        // Unsigned types go apart from the signed ones so that values above the qint64 maximum
        // survive.
        case QMetaType::UShort:
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::UChar:
            return Json(value.toULongLong());
        case QMetaType::Float:
        case QMetaType::Double:
            return Json(value.toDouble());
        case QMetaType::QString:
            return Json(value.toString().toStdString());
        case QMetaType::QStringList:
            return array(value.toStringList(), path, depth);
        case QMetaType::QVariantList:
            return array(value.toList(), path, depth);
        case QMetaType::QVariantMap:
            return object(value.toMap(), path, depth);
        case QMetaType::QVariantHash:
            return object(value.toHash(), path, depth);
        default:
            // The type's name becomes the reason, as in "born (QDate)".
            leave(path, QString::fromLatin1(value.metaType().name()));
            return std::nullopt;
        }
    }
};

} // namespace

Json jsonFromVariantMap(const QVariantMap &map, QStringList *leftOut, int maxDepth)
{
    return Reader{leftOut, maxDepth}.object(map, QString(), 0);
}

QVariant variantFromJson(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        // This is a valid QVariant holding a null pointer, unlike the invalid one returned at the
        // end for binary values.
        return QVariant::fromValue(nullptr);
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return qint64(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
        const auto n = value.get<std::uint64_t>();
        // The parser stores non-negative integers as unsigned, so a plain 5 comes here and leaves
        // as qint64; 9223372036854775808 is the first value to stay quint64.
        if (n <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return qint64(n);
        return quint64(n);
    }
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string &>());
    case Json::value_t::array: {
        QVariantList list;
        for (const Json &element : value)
            list.append(variantFromJson(element));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        for (const auto &[key, element] : value.items())
            map.insert(QString::fromStdString(key), variantFromJson(element));
        return map;
    }
    case Json::value_t::binary:
        break;
    }
    return {};
}

} // namespace plivet
