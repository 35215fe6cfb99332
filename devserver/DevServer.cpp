/*
 * Answers HTTP requests on the local machine with sample JSON and pictures. A request enters at
 * handle(), which serves pictures straight from two tables filled in the constructor and sends
 * other paths to answerApi(). That picks a route by exact path and method, lets the route build
 * its envelope, then lays the configured status or malformed body over the result. The finished
 * response goes to the responder at once or after the configured delay. Start time and base
 * address feed the samples, so the base address must reflect a listening port before requests are
 * answered.
 */
#include "devserver/DevServer.h"

#include "devserver/AvatarArt.h"
#include "devserver/BadgeArt.h"
#include "devserver/ReputationSamples.h"

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace plivet::dev {

namespace {

using Json = nlohmann::ordered_json;

// The error code travels in the JSON while the HTTP status stays 200 unless given: envelope(40001,
// ...) goes out as HTTP 200, envelope(404, ..., 404) carries both.
DevHttpResponse envelope(int error, const char *message, int status = 200)
{
    const Json body{{"error", error}, {"message", message}};
    return DevHttpResponse::json(QByteArray::fromStdString(body.dump(-1, ' ', false)), status);
}

DevHttpResponse success(Json data)
{
    const Json body{{"error", 0}, {"message", "ok"}, {"data", std::move(data)}};
    return DevHttpResponse::json(QByteArray::fromStdString(body.dump(-1, ' ', false)));
}

// A whole number from the query within [low, high], or nothing.
std::optional<int> queryNumber(const DevHttpRequest &request, const QString &key, int low, int high)
{
    bool ok = false;
    // A missing key yields an empty string, which toInt rejects, so absent, non-numeric and
    // out-of-range values all end as nothing.
    const int value = request.query().queryItemValue(key).toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The PNG under the name that `pattern` captures from `path`, cacheable for a day.
DevHttpResponse picture(const QHash<QString, QByteArray> &pictures, const QRegularExpression &pattern,
                        const QString &path)
{
    const QRegularExpressionMatch match = pattern.match(path);
    // A path that does not match and a name without a picture both become constEnd(), so one check
    // below answers both with 404.
    const auto it = match.hasMatch() ? pictures.constFind(match.captured(1)) : pictures.constEnd();
    if (it == pictures.constEnd())
        return envelope(404, "图片不存在", 404);
    return {200, {{"Content-Type", "image/png"}, {"Cache-Control", "public, max-age=86400"}}, *it};
}

// Any Cookie header that is not blank counts as signed in; the value is not compared with
// anything.
bool signedIn(const DevHttpRequest &request)
{
    return !request.header("Cookie").trimmed().isEmpty();
}

// The request's JSON object, or nothing when the body is not one.
std::optional<Json> jsonObject(const QByteArray &body)
{
    try {
        // With exceptions turned off, a syntax error gives a discarded value, which is not an
        // object and so falls through to nothing, as do arrays and bare numbers.
        Json parsed = Json::parse(body.begin(), body.end(), nullptr, false);
        if (parsed.is_object())
            return parsed;
    } catch (const std::exception &) { // numbers out of range throw even in this mode
    }
    return std::nullopt;
}

// An empty string is a present value here; nothing means the key is absent or holds another type.
std::optional<QString> textMember(const Json &object, const char *key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return std::nullopt;
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

QString DevServer::defaultStorePath()
{
    return QDir(QDir::tempPath()).filePath(u"plivet-devserver-suggestions.jsonl"_qs);
}

// m_options is declared before m_store, so the path is readable when the store is built. The
// request callback can refer to members initialised after m_http because it runs only once start()
// has begun listening. The pictures are drawn here once, and requests merely look them up.
DevServer::DevServer(DevServerOptions options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_http([this](const DevHttpRequest &request, DevResponder responder) { handle(request, std::move(responder)); })
    , m_store(m_options.storePath.isEmpty() ? defaultStorePath() : m_options.storePath)
    , m_startedMs(QDateTime::currentMSecsSinceEpoch())
{
    for (const int id : MessageSamples::avatarIds())
        m_avatars.insert(QString::number(id), avatarPng(id));
    for (const int id : sampleTagIds()) {
        // The key must equal what the pattern in badge() captures: "101-light" for
        // /badges/101-light.png.
        m_badges.insert(QString::number(id) + u"-light"_qs, badgePng(id, true));
        m_badges.insert(QString::number(id) + u"-gray"_qs, badgePng(id, false));
    }
}

bool DevServer::start()
{
    return m_http.listen(m_options.port);
}

// Uses the port actually bound, not the configured one, so with port 0 the address is usable only
// after start() has succeeded.
QString DevServer::baseAddress() const
{
    return u"http://127.0.0.1:%1"_qs.arg(port());
}

void DevServer::handle(const DevHttpRequest &request, DevResponder responder)
{
    const QString path = request.path();
    std::fprintf(stderr, "devserver: %s %s\n", request.method.constData(), qPrintable(path));
    // Pictures return before the counter, the delay and the fault options, so none of those affect
    // them.
    if (path.startsWith(u"/badges/"_qs)) {
        responder.respond(request.method == "GET" ? badge(path) : envelope(405, "不支持的请求方法", 405));
        return;
    }
    if (path.startsWith(u"/avatars/"_qs)) {
        responder.respond(request.method == "GET" ? avatar(path) : envelope(405, "不支持的请求方法", 405));
        return;
    }
    ++m_apiRequests;
    // The answer is computed before any delay, so a suggestion is already stored while its
    // response waits, even if the client leaves in the meantime.
    DevHttpResponse response = answerApi(request);
    if (m_options.delayMs > 0) {
        // The lambda keeps its own copies because the request and the local response are gone when
        // the timer fires. With this as context, destroying the server drops the pending answer.
        QTimer::singleShot(m_options.delayMs, this, [responder, response]() mutable { responder.respond(response); });
        return;
    }
    responder.respond(response);
}

DevHttpResponse DevServer::answerApi(const DevHttpRequest &request)
{
    const QString path = request.path();
    // True when the client will get a non-JSON body or a status outside 200 to 299: a fixed 503 is
    // faulty, a fixed 201 is not.
    const bool faulty = m_options.malformed || (m_options.status && (*m_options.status < 200 || *m_options.status > 299));
    DevHttpResponse response;
    if (path == u"/api/v1/reputations"_qs) {
        response = request.method == "GET" ? reputations(request) : envelope(405, "不支持的请求方法", 405);
    } else if (path == u"/api/v1/messages/newest"_qs) {
        response = request.method == "GET" ? newestMessages(request) : envelope(405, "不支持的请求方法", 405);
    } else if (path == u"/api/v1/messages"_qs) {
        response = request.method == "GET" ? messagePage(request) : envelope(405, "不支持的请求方法", 405);
    } else if (path == u"/api/v1/suggestion"_qs) {
        // A suggestion the client will not see accepted is not stored.
        response = request.method != "POST" ? envelope(405, "不支持的请求方法", 405)
            : faulty                        ? envelope(0, "提交成功")
                                            : suggestion(request);
    } else {
        response = envelope(404, "接口不存在", 404);
    }
    // Applied after routing, so it also replaces the 404 and 405 chosen above; the body is left as
    // the route built it.
    if (m_options.status)
        response.status = *m_options.status;
    // Replaces headers and body but not the status, so without a fixed status a known route still
    // answers 200 with HTML.
    if (m_options.malformed) {
        response.headers = {{"Content-Type", "text/html; charset=utf-8"}};
        response.body = "<html><body><h1>502 Bad Gateway</h1>服务器维护中</body></html>";
    }
    return response;
}

DevHttpResponse DevServer::reputations(const DevHttpRequest &request) const
{
    bool ok = false;
    // A missing or non-numeric user_id clears ok; zero and negative ids parse but are refused by
    // the range test.
    const qint64 userId = request.query().queryItemValue(u"user_id"_qs).toLongLong(&ok);
    if (!ok || userId <= 0)
        return envelope(40001, "参数错误：缺少有效的 user_id");
    const Json body = reputationEnvelope(userId, baseAddress());
    return DevHttpResponse::json(QByteArray::fromStdString(body.dump(-1, ' ', false)));
}

// Checks run in order: login, JSON object, member types, then the write. The first failure decides
// the answer, so nothing is stored unless all of them pass.
DevHttpResponse DevServer::suggestion(const DevHttpRequest &request)
{
    const QByteArray cookie = request.header("Cookie");
    if (cookie.trimmed().isEmpty())
        return envelope(40101, "请先登录后再提交");
    const std::optional<Json> body = jsonObject(request.body);
    if (!body)
        return envelope(40002, "参数格式错误");
    const std::optional<QString> content = textMember(*body, "content");
    // The contact line is optional; given, it must be a text.
    const std::optional<QString> phone = body->contains("phone") ? textMember(*body, "phone") : QString();
    // An absent phone has become an empty text and passes, while {"phone": 5} gave nothing and is
    // refused. An empty content string passes too.
    if (!content || !phone)
        return envelope(40002, "参数格式错误");
    QString error;
    // The raw cookie is handed over here; append() writes only its fingerprint.
    if (!m_store.append(*content, *phone, cookie, &error)) {
        std::fprintf(stderr, "devserver: cannot store the suggestion: %s\n", qPrintable(error));
        return envelope(50001, "服务器繁忙，请稍后再试", 500);
    }
    return envelope(0, "提交成功");
}

DevHttpResponse DevServer::newestMessages(const DevHttpRequest &request) const
{
    if (!signedIn(request))
        return envelope(40101, "请先登录后再查看消息");
    // The samples are rebuilt for each request but from the same start time, so a message keeps
    // its date for as long as the server runs.
    return success(MessageSamples(m_startedMs, baseAddress(), m_options.messageCount).newest());
}

DevHttpResponse DevServer::messagePage(const DevHttpRequest &request) const
{
    if (!signedIn(request))
        return envelope(40101, "请先登录后再查看消息");
    // page() relies on this check for a page of at least 1 and a positive size.
    const std::optional<int> page = queryNumber(request, u"page"_qs, 1, 1000000);
    const std::optional<int> size = queryNumber(request, u"size"_qs, 1, 100);
    if (!page || !size)
        return envelope(40001, "参数错误：page 须为正整数，size 须在 1 到 100 之间");
    return success(MessageSamples(m_startedMs, baseAddress(), m_options.messageCount).page(*page, *size));
}

DevHttpResponse DevServer::avatar(const QString &path) const
{
    // Only digits match, so /avatars/missing.png, which one sample message points to, ends as a
    // 404. The static pattern is compiled once.
    static const QRegularExpression pattern(u"^/avatars/(\\d+)\\.png$"_qs);
    return picture(m_avatars, pattern, path);
}

DevHttpResponse DevServer::badge(const QString &path) const
{
    static const QRegularExpression pattern(u"^/badges/(\\d+-(?:light|gray))\\.png$"_qs);
    return picture(m_badges, pattern, path);
}

} // namespace plivet::dev
