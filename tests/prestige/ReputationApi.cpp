/*
 * Gives a ScriptedServer two handlers: a default body built afresh for each request from its
 * user_id, and a badge handler that reads the tag id and shade out of the path, in the same form
 * badgeUrl() writes.
 */
#include "tests/prestige/ReputationApi.h"

#include "devserver/BadgeArt.h"
#include "devserver/ReputationSamples.h"

#include <QRegularExpression>

namespace plivet::test {

namespace {

dev::DevHttpResponse badge(const QString &path)
{
    static const QRegularExpression pattern(u"^/badges/(\\d+)-(light|gray)\\.png$"_qs);
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return dev::DevHttpResponse::json("{}", 404);
    return {200,
            {{"Content-Type", "image/png"}, {"Cache-Control", "public, max-age=86400"}},
            dev::badgePng(match.captured(1).toInt(), match.captured(2) == u"light"_qs)};
}

} // namespace

void serveReputationApi(ScriptedServer &server)
{
    // The lambda holds a reference, so the server must outlive its handler. A missing or
    // non-numeric user_id is read as 0.
    server.setDefaultBody([&server](const dev::DevHttpRequest &request) {
        const qint64 userId = request.query().queryItemValue(u"user_id"_qs).toLongLong();
        return QByteArray::fromStdString(dev::reputationEnvelope(userId, server.address()).dump());
    });
    server.serve(u"/badges/"_qs, [](const dev::DevHttpRequest &request) { return badge(request.path()); });
}

QString badgeUrl(const ScriptedServer &server, int tagId, bool light)
{
    return u"%1/badges/%2-%3.png"_qs.arg(server.address()).arg(tagId).arg(light ? u"light"_qs : u"gray"_qs);
}

} // namespace plivet::test
