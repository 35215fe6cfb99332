/*
 * Turns outside JSON text into a Json value, and Json values into display text. Parsing feeds a
 * handler that builds the tree while counting open containers; what it recorded tells parseJson
 * why a parse stopped. For display, textForm and mapText call each other, so a map inside a list
 * inside a map is written out level by level.
 */
#include "common/json/Json.h"

#include <QStringList>

namespace plivet {

namespace {

// Counts nesting while the DOM is built, so a hostile document cannot overflow the stack of
// later recursive walks.
class DepthLimitedSax : public nlohmann::detail::json_sax_dom_parser<Json>
{
public:
    // The false turns off throwing in the base. The methods below hide the base's non-virtual ones
    // and take effect because sax_parse is a template on the handler's own type.
    DepthLimitedSax(Json &result, int maxDepth) : json_sax_dom_parser(result, false), m_maxDepth(maxDepth) {}

    bool start_object(std::size_t n)
    {
        if (++m_depth > m_maxDepth) {
            m_tooDeep = true;
            return false;
        }
        return json_sax_dom_parser::start_object(n);
    }
    bool end_object()
    {
        --m_depth;
        return json_sax_dom_parser::end_object();
    }
    bool start_array(std::size_t n)
    {
        // With maxDepth 2, [[1]] passes, while the third bracket of [[[1]]] makes the count 3 and
        // stops the parse. No parse_error call follows, so the flag is the only record of the
        // cause.
        if (++m_depth > m_maxDepth) {
            m_tooDeep = true;
            return false;
        }
        return json_sax_dom_parser::start_array(n);
    }
    bool end_array()
    {
        --m_depth;
        return json_sax_dom_parser::end_array();
    }
    bool parse_error(std::size_t position, const std::string &token, const nlohmann::detail::exception &ex)
    {
        // The base's version is not called; parseJson learns of the failure from the false that
        // sax_parse passes on.
        m_error = QString::fromStdString(ex.what());
        Q_UNUSED(position);
        Q_UNUSED(token);
        return false;
    }

    [[nodiscard]] bool tooDeep() const { return m_tooDeep; }
    [[nodiscard]] const QString &error() const { return m_error; }

private:
    int m_depth = 0;
    int m_maxDepth;
    bool m_tooDeep = false;
    QString m_error;
};

QString mapText(const Json &object, bool maskCookies)
{
    QStringList parts;
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A null cookie stays unmasked, so the text still tells an absent value from a hidden one.
        const bool masked = maskCookies && (it.key() == "cookie" || it.key() == "Cookie") && !it.value().is_null();
        parts << QString::fromStdString(it.key()) + u": "_qs
                     + (masked ? QString::fromLatin1(kCookieMask) : textForm(it.value()));
    }
    return u'{' + parts.join(u", "_qs) + u'}';
}

} // namespace

std::optional<Json> parseJson(std::string_view text, QString *error, int maxDepth)
{
    Json result;
    DepthLimitedSax sax(result, maxDepth);
    bool ok = false;
    try {
        // The final true makes the parse strict: text left after the first value is an error.
        ok = Json::sax_parse(text.begin(), text.end(), &sax, nlohmann::detail::input_format_t::json, true);
    } catch (const std::exception &e) { // for example a number out of range
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
    if (!ok || result.is_discarded()) {
        if (error)
            *error = sax.tooDeep() ? u"nesting deeper than %1"_qs.arg(maxDepth) : sax.error();
        return std::nullopt;
    }
    return result;
}

QString textForm(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        return u"null"_qs;
    case Json::value_t::string:
        return QString::fromStdString(value.get_ref<const std::string &>());
    case Json::value_t::boolean:
        return value.get<bool>() ? u"true"_qs : u"false"_qs;
    case Json::value_t::object:
        return mapText(value, false);
    case Json::value_t::array: {
        QStringList parts;
        for (const auto &element : value)
            parts << textForm(element);
        return u'[' + parts.join(u", "_qs) + u']';
    }
    default:
        // Numbers end here; dump writes a non-finite one as null.
        return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

QString maskedParamsText(const Params &params)
{
    if (!params)
        return u"null"_qs;
    if (!params->is_object())
        return textForm(*params);
    return mapText(*params, true);
}

} // namespace plivet
