/*
 * Answers HTTP requests in handle(), which splits them by path: /badges/ goes to badge(), and
 * whatever else arrives counts as a reputation request. Such a request is recorded, takes the next
 * queued answer, and is either answered at once or parked with its responder until releaseHeld().
 * An answer must therefore be queued before the request meant to get it arrives.
 */
#include "ReputationServer.h"

#include "BadgeArt.h"
#include "ReputationSamples.h"

#include <QRegularExpression>

namespace plivet::test {

ReputationServer::ReputationServer()
    : m_http([this](const dev::DevHttpRequest &request, dev::DevResponder responder) {
        handle(request, std::move(responder));
    })
{
    if (!m_http.listen(0))
        qFatal("the reputation test server cannot listen: %s", qPrintable(m_http.errorString()));
}

QString ReputationServer::address() const
{
    return u"http://127.0.0.1:%1"_qs.arg(m_http.port());
}

QString ReputationServer::badgeUrl(int tagId, bool light) const
{
    return u"%1/badges/%2-%3.png"_qs.arg(address()).arg(tagId).arg(light ? u"light"_qs : u"gray"_qs);
}

void ReputationServer::handle(const dev::DevHttpRequest &request, dev::DevResponder responder)
{
    if (request.path().startsWith(u"/badges/"_qs)) {
        m_badgeRequests << request.path();
        responder.respond(badge(request.path()));
        return;
    }
    m_reputationRequests.append(request);
    const ReputationAnswer answer = m_answers.isEmpty() ? ReputationAnswer{} : m_answers.takeFirst();
    QByteArray body;
    // A body that is set but empty is sent as it is; the sample is used only when the optional
    // holds nothing.
    if (answer.body) {
        body = *answer.body;
    } else {
        const qint64 userId = request.query().queryItemValue(u"user_id"_qs).toLongLong();
        body = QByteArray::fromStdString(dev::reputationEnvelope(userId, address()).dump());
    }
    dev::DevHttpResponse response = dev::DevHttpResponse::json(body, answer.status);
    if (answer.held)
        m_held.append({std::move(responder), std::move(response)});
    else
        responder.respond(response);
}

void ReputationServer::releaseHeld()
{
    // The list is emptied before the first response goes out, so a request held meanwhile lands in
    // the new list and cannot disturb this loop.
    for (Held &held : std::exchange(m_held, {}))
        held.responder.respond(held.response);
}

dev::DevHttpResponse ReputationServer::badge(const QString &path) const
{
    static const QRegularExpression pattern(u"^/badges/(\\d+)-(light|gray)\\.png$"_qs);
    const QRegularExpressionMatch match = pattern.match(path);
    if (!match.hasMatch())
        return dev::DevHttpResponse::json("{}", 404);
    return {200,
            {{"Content-Type", "image/png"}, {"Cache-Control", "public, max-age=86400"}},
            dev::badgePng(match.captured(1).toInt(), match.captured(2) == u"light"_qs)};
}

} // namespace plivet::test
