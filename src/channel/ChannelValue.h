#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

namespace plivet {

// One value that travels on a platform channel. The kinds match the wire tags one to one
// (see the channel format document), so a decoded value encodes back to the same bytes.
// Maps keep their entries in wire order and may have keys of any kind.
class ChannelValue
{
public:
    enum class Type { Null, Bool, Int32, Int64, Double, String, Bytes, Int32List, Int64List, DoubleList, List, Map };

    using List = std::vector<ChannelValue>;
    using Entry = std::pair<ChannelValue, ChannelValue>;
    using Map = std::vector<Entry>;
    using Int32List = std::vector<std::int32_t>;
    using Int64List = std::vector<std::int64_t>;
    using DoubleList = std::vector<double>;

    ChannelValue() = default;
    ChannelValue(std::nullptr_t) {}
    ChannelValue(bool value) : m_data(value) {}
    ChannelValue(int value) : m_data(std::int32_t(value)) {}
    // long and long long become 64-bit integers (std::int64_t is one or the other).
    ChannelValue(long value) : m_data(std::int64_t(value)) {}
    ChannelValue(long long value) : m_data(std::int64_t(value)) {}
    ChannelValue(double value) : m_data(value) {}
    ChannelValue(QString value) : m_data(std::move(value)) {}
    ChannelValue(const char *utf8) : m_data(QString::fromUtf8(utf8)) {} // not bool: a pointer would pick bool
    ChannelValue(QByteArray value) : m_data(std::move(value)) {}
    ChannelValue(Int32List value) : m_data(std::move(value)) {}
    ChannelValue(Int64List value) : m_data(std::move(value)) {}
    ChannelValue(DoubleList value) : m_data(std::move(value)) {}
    ChannelValue(List value) : m_data(std::move(value)) {}
    ChannelValue(Map value) : m_data(std::move(value)) {}

    [[nodiscard]] Type type() const { return Type(m_data.index()); }
    [[nodiscard]] bool isNull() const { return type() == Type::Null; }
    [[nodiscard]] bool isBool() const { return type() == Type::Bool; }
    // Either width of integer.
    [[nodiscard]] bool isInteger() const { return type() == Type::Int32 || type() == Type::Int64; }
    [[nodiscard]] bool isDouble() const { return type() == Type::Double; }
    [[nodiscard]] bool isString() const { return type() == Type::String; }
    [[nodiscard]] bool isBytes() const { return type() == Type::Bytes; }
    [[nodiscard]] bool isList() const { return type() == Type::List; }
    [[nodiscard]] bool isMap() const { return type() == Type::Map; }

    // Typed access: a pointer to the held value, or nullptr when the value is of another kind.
    [[nodiscard]] const bool *asBool() const { return std::get_if<bool>(&m_data); }
    [[nodiscard]] const std::int32_t *asInt32() const { return std::get_if<std::int32_t>(&m_data); }
    [[nodiscard]] const std::int64_t *asInt64() const { return std::get_if<std::int64_t>(&m_data); }
    [[nodiscard]] const double *asDouble() const { return std::get_if<double>(&m_data); }
    [[nodiscard]] const QString *asString() const { return std::get_if<QString>(&m_data); }
    [[nodiscard]] QString *asString() { return std::get_if<QString>(&m_data); }
    [[nodiscard]] const QByteArray *asBytes() const { return std::get_if<QByteArray>(&m_data); }
    [[nodiscard]] const Int32List *asInt32List() const { return std::get_if<Int32List>(&m_data); }
    [[nodiscard]] const Int64List *asInt64List() const { return std::get_if<Int64List>(&m_data); }
    [[nodiscard]] const DoubleList *asDoubleList() const { return std::get_if<DoubleList>(&m_data); }
    [[nodiscard]] const List *asList() const { return std::get_if<List>(&m_data); }
    [[nodiscard]] List *asList() { return std::get_if<List>(&m_data); }
    [[nodiscard]] const Map *asMap() const { return std::get_if<Map>(&m_data); }
    [[nodiscard]] Map *asMap() { return std::get_if<Map>(&m_data); }

    // An integer of either width as 64 bits; `ok` tells whether the value was an integer.
    [[nodiscard]] std::int64_t toInt64(bool *ok = nullptr) const;

    // For a map: the value under the text `key` (the last such entry, as a map built from
    // the wire would keep it); nullptr when the value is no map or has no such entry.
    [[nodiscard]] const ChannelValue *value(QStringView key) const;

    // The kind's name for messages: "null", "bool", "int32", "text", "map" ...
    [[nodiscard]] QString typeName() const { return typeName(type()); }
    [[nodiscard]] static QString typeName(Type type);

    // Readable form for messages and the console: texts bare, lists as [a, b], maps as
    // {key: value}, bytes as <n bytes>, null as null.
    [[nodiscard]] QString toText() const;

    // Same kind and same content; doubles compare by their bits, so NaN equals itself.
    friend bool operator==(const ChannelValue &a, const ChannelValue &b);

private:
    using Data = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, QString, QByteArray,
                              Int32List, Int64List, DoubleList, List, Map>;
    Data m_data;
};

} // namespace plivet
