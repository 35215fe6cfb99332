/*
 * Reads typed values out of a page's JSON parameters without converting between kinds. Each typed
 * read goes through find, which folds a missing key and a null into none, and then checks the kind
 * before it takes the value. A mismatch throws ParamTypeError with the key and one of the kind
 * names below. Those names are translation sources too, so ErrorPage can show them in the user's
 * language.
 */
#include "app/ParamReader.h"

namespace plivet {

namespace {
// The kinds as the error page names them (source texts of "ParamReader" translations).
const QString kText = QString::fromUtf8(QT_TRANSLATE_NOOP("ParamReader", "文本"));
const QString kInteger = QString::fromUtf8(QT_TRANSLATE_NOOP("ParamReader", "整数"));
const QString kBoolean = QString::fromUtf8(QT_TRANSLATE_NOOP("ParamReader", "布尔值"));
const QString kTextList = QString::fromUtf8(QT_TRANSLATE_NOOP("ParamReader", "文本列表"));
} // namespace

// Runs while the exception's base class is being built, before its members exist, so it has to be
// static. Kinds not compared here come out as the list text; a new kind needs a branch of its own.
QString ParamTypeError::kindInEnglish(const QString &kind)
{
    if (kind == kText)
        return u"a text"_qs;
    if (kind == kInteger)
        return u"an integer"_qs;
    if (kind == kBoolean)
        return u"a boolean"_qs;
    return u"a list of texts"_qs;
}

const Json *ParamReader::find(const char *key) const
{
    // Parameters that are absent or are not a JSON object count as having no keys, so reads give
    // none and do not throw.
    if (!m_params || !m_params->is_object())
        return nullptr;
    auto it = m_params->find(key);
    if (it == m_params->end() || it->is_null())
        return nullptr;
    // The pointer leads into the caller's parameters and is valid only as long as they stay
    // unchanged.
    return &*it;
}

bool ParamReader::present(const char *key) const
{
    // Only null and absence count as not present; a value of the wrong kind is present, and the
    // typed read then throws.
    return find(key) != nullptr;
}

std::optional<QString> ParamReader::text(const char *key) const
{
    const Json *value = find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        throw ParamTypeError(QString::fromLatin1(key), kText);
    return QString::fromStdString(value->get<std::string>());
}

std::optional<qint64> ParamReader::integer(const char *key) const
{
    const Json *value = find(key);
    if (!value)
        return std::nullopt;
    // Unsigned numbers are handled first because is_number_integer() is true for them too, and
    // reading one above the signed range as qint64 would wrap. 9223372036854775807 is returned,
    // while 9223372036854775808 throws.
    if (value->is_number_unsigned()) {
        const auto v = value->get<std::uint64_t>();
        if (v > std::uint64_t(std::numeric_limits<qint64>::max()))
            throw ParamTypeError(QString::fromLatin1(key), kInteger);
        return qint64(v);
    }
    // Numbers written with a fraction are refused even when whole: 3.0 is no integer here.
    if (!value->is_number_integer())
        throw ParamTypeError(QString::fromLatin1(key), kInteger);
    return value->get<qint64>();
}

std::optional<bool> ParamReader::boolean(const char *key) const
{
    const Json *value = find(key);
    if (!value)
        return std::nullopt;
    // Neither 0 and 1 nor the text "true" pass as booleans.
    if (!value->is_boolean())
        throw ParamTypeError(QString::fromLatin1(key), kBoolean);
    return value->get<bool>();
}

std::optional<QStringList> ParamReader::textList(const char *key) const
{
    const Json *value = find(key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        throw ParamTypeError(QString::fromLatin1(key), kTextList);
    QStringList list;
    for (const auto &element : *value) {
        // One bad element refuses the whole list, and a null inside it is bad: ["a", null] throws,
        // though a null in place of the list reads as none.
        if (!element.is_string())
            throw ParamTypeError(QString::fromLatin1(key), kTextList);
        list << QString::fromStdString(element.get<std::string>());
    }
    return list;
}

} // namespace plivet
