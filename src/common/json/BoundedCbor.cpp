/*
 * Reads CBOR bytes into a Json value within limits on size, nesting and value count, and writes
 * Json back as CBOR. readCbor() checks the size and then runs a one-use reader: readValue()
 * handles one item and turns to readContainer() for arrays and maps, which calls it again for the
 * elements. A problem passes up as an empty optional, while the first reason recorded stays in
 * m_why and is handed to the caller at the end.
 */
#include "common/json/BoundedCbor.h"

#include <QCborStreamReader>

#include <limits>

namespace plivet {

namespace {

class CborToJson
{
public:
    CborToJson(QByteArrayView bytes, const CborLimits &limits)
        : m_reader(bytes.toByteArray()) // QCborStreamReader keeps its own reference
        , m_size(bytes.size())
        , m_limits(limits)
    {
    }

    std::optional<Json> read(QString *why)
    {
        std::optional<Json> value = readValue(0);
        // One complete value is not enough: the two bytes 01 02 hold the value 1 with a byte left
        // over and are refused.
        if (value && m_reader.currentOffset() < m_size)
            fail(u"bytes after the value"_qs);
        if (!value && m_why.isEmpty())
            fail(m_reader.lastError().toString());
        if (!m_why.isEmpty()) {
            *why = m_why;
            return std::nullopt;
        }
        return value;
    }

private:
    // Keeps the first reason, the one nearest the cause; later calls while the failure passes up
    // do not replace it. The returned nullopt lets a caller report and leave in one statement.
    std::nullopt_t fail(const QString &why)
    {
        if (m_why.isEmpty())
            m_why = why;
        return std::nullopt;
    }

    std::optional<Json> readValue(int depth)
    {
        if (m_reader.lastError() != QCborError::NoError)
            return fail(m_reader.lastError().toString());
        // Containers and map keys count as well: {"a": [1, 2]} makes five, for the map, the key,
        // the array and the two numbers.
        if (++m_values > m_limits.maxValues)
            return fail(u"more than %1 values"_qs.arg(m_limits.maxValues));
        switch (m_reader.type()) {
        case QCborStreamReader::UnsignedInteger: {
            const quint64 value = m_reader.toUnsignedInteger();
            m_reader.next();
            return Json(std::uint64_t(value));
        }
        case QCborStreamReader::NegativeInteger: {
            // CBOR's negative integers are -1 - n; those below the 64-bit range are refused.
            const quint64 n = quint64(m_reader.toNegativeInteger()) - 1;
            m_reader.next();
            if (n > quint64(std::numeric_limits<std::int64_t>::max()))
                return fail(u"an integer below the 64-bit range"_qs);
            // Qt gives the magnitude, so -5 arrives as 5, n is 4 and the result is -4 - 1.
            // Subtracting last reaches -2^63 without overflow, as n is then 2^63 - 1.
            return Json(-std::int64_t(n) - 1);
        }
        case QCborStreamReader::Float16: {
            const double value = double(m_reader.toFloat16());
            m_reader.next();
            return Json(value);
        }
        case QCborStreamReader::Float: {
            const double value = double(m_reader.toFloat());
            m_reader.next();
            return Json(value);
        }
        case QCborStreamReader::Double: {
            const double value = m_reader.toDouble();
            m_reader.next();
            return Json(value);
        }
        case QCborStreamReader::String: {
            std::optional<QString> text = readText();
            if (!text)
                return std::nullopt;
            return Json(text->toStdString());
        }
        case QCborStreamReader::SimpleType:
            if (m_reader.isBool() || m_reader.isNull()) {
                const Json value = m_reader.isNull() ? Json() : Json(m_reader.toBool());
                m_reader.next();
                return value;
            }
            // CBOR's undefined ends here too.
            return fail(u"a simple value other than true, false and null"_qs);
        case QCborStreamReader::Array:
        case QCborStreamReader::Map:
            // The outermost value is at depth 0 and a container counts one deeper: with maxDepth
            // 1, [1] passes and [[1]] is refused.
            return readContainer(depth + 1);
        case QCborStreamReader::ByteArray:
            return fail(u"a byte string"_qs);
        case QCborStreamReader::Tag:
            return fail(u"a tag"_qs);
        case QCborStreamReader::Invalid:
            break;
        }
        return fail(m_reader.lastError() != QCborError::NoError ? m_reader.lastError().toString()
                                                                 : u"no value"_qs);
    }

    // A text may come in several chunks, which are joined here. Reading to the end of the string
    // also moves the reader on, so callers do not call next().
    std::optional<QString> readText()
    {
        QString text;
        QCborStreamReader::StringResult<QString> chunk = m_reader.readString();
        while (chunk.status == QCborStreamReader::Ok) {
            text += chunk.data;
            chunk = m_reader.readString();
        }
        if (chunk.status == QCborStreamReader::Error)
            return fail(m_reader.lastError().toString());
        return text;
    }

    std::optional<Json> readContainer(int depth)
    {
        // Checked before entering, which bounds the recursion between this method and readValue().
        if (depth > m_limits.maxDepth)
            return fail(u"nested deeper than %1"_qs.arg(m_limits.maxDepth));
        const bool isMap = m_reader.isMap();
        // A declared length is not trusted: the elements are read as long as the bytes hold them.
        if (!m_reader.enterContainer())
            return fail(m_reader.lastError().toString());
        Json container = isMap ? Json::object() : Json::array();
        while (m_reader.lastError() == QCborError::NoError && m_reader.hasNext()) {
            if (isMap) {
                if (!m_reader.isString())
                    return fail(u"a map key that is not a text"_qs);
                if (++m_values > m_limits.maxValues)
                    return fail(u"more than %1 values"_qs.arg(m_limits.maxValues));
                std::optional<QString> key = readText();
                if (!key)
                    return std::nullopt;
                std::optional<Json> value = readValue(depth);
                if (!value)
                    return std::nullopt;
                // A repeated key keeps its last value: {"a": 1, "a": 2} ends with 2 under "a".
                container[key->toStdString()] = std::move(*value);
            } else {
                std::optional<Json> value = readValue(depth);
                if (!value)
                    return std::nullopt;
                container.push_back(std::move(*value));
            }
        }
        // The loop also stops on a read error, so that is ruled out before the container counts as
        // complete.
        if (m_reader.lastError() != QCborError::NoError || !m_reader.leaveContainer())
            return fail(m_reader.lastError().toString());
        return container;
    }

    QCborStreamReader m_reader;
    qsizetype m_size;
    // A reference, so the caller's limits must outlive the reader.
    const CborLimits &m_limits;
    qsizetype m_values = 0;
    QString m_why;
};

} // namespace

std::optional<Json> readCbor(QByteArrayView bytes, QString *why, const CborLimits &limits)
{
    // Checked before the reader makes its copy of the bytes; exactly maxBytes is still accepted.
    if (bytes.size() > limits.maxBytes) {
        *why = u"%1 bytes, more than %2"_qs.arg(bytes.size()).arg(limits.maxBytes);
        return std::nullopt;
    }
    if (bytes.isEmpty()) {
        *why = u"no bytes"_qs;
        return std::nullopt;
    }
    return CborToJson(bytes, limits).read(why);
}

// The read limits are not applied here, so a large or deep value can be written that readCbor()
// would refuse.
QByteArray writeCbor(const Json &value)
{
    const std::vector<std::uint8_t> bytes = Json::to_cbor(value);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

} // namespace plivet
