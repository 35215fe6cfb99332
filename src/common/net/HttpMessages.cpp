#include "common/net/HttpMessages.h"

namespace plivet {

std::optional<Json> HttpResponse::decodedBody(QString *error) const
{
    const auto parse = [error](const QByteArray &utf8) {
        return parseJson(std::string_view(utf8.constData(), size_t(utf8.size())), error);
    };
    // Well-formed UTF-8 reads the same either way, so the bytes are parsed as they are; only
    // a body the parser refuses is read again the way the text form reads it.
    if (std::optional<Json> decoded = parse(body))
        return decoded;
    const QByteArray asText = text().toUtf8();
    if (asText == body)
        return std::nullopt;
    return parse(asText);
}

} // namespace plivet
