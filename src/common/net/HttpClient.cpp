#include "common/net/HttpClient.h"

#include "common/net/AnswerBody.h"
#include "common/net/ReplyWatchdog.h"
#include "common/net/RequestUrl.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QScopeGuard>

#include <qcoro/qcoronetworkreply.h>

namespace plivet {

namespace {

// RFC 9110 token: what header names and methods may consist of.
bool isToken(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
        if (!ok)
            return false;
    }
    return true;
}

// A line break in a value would let it add headers of its own or end the header block.
bool isSafeHeaderValue(const QByteArray &value)
{
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

// The text a header value goes out as; none for a null value (the header stays off the wire).
std::optional<QByteArray> wireValue(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    if (value.is_array()) {
        QStringList parts;
        for (const Json &element : value)
            parts << textForm(element);
        return parts.join(u", "_qs).toUtf8();
    }
    return textForm(value).toUtf8();
}

QByteArray encodedBody(const std::optional<Json> &data)
{
    if (!data || data->is_null())
        return {};
    if (data->is_string())
        return QByteArray::fromStdString(data->get_ref<const std::string &>());
    return QByteArray::fromStdString(data->dump(-1, ' ', false, Json::error_handler_t::replace));
}

TimeoutLimits limitsOf(const HttpOptions &options)
{
    return {*options.connectTimeout, *options.sendTimeout, *options.receiveTimeout, *options.deadline};
}

// Scheme, host and port: what a browser calls an origin.
bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto defaultPort = [](const QUrl &url) { return url.scheme() == u"https"_qs ? 443 : 80; };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// The request's headers (the Cookie among them) go along on every redirect that Qt follows,
// so a redirect is followed only within the first request's origin. Another origin, and so
// also https to http, ends the exchange with a failure that names the target's origin only.
void keepRedirectsAtHome(QNetworkReply *reply, ReplyWatchdog *watchdog)
{
    const QUrl origin = reply->request().url();
    QObject::connect(reply, &QNetworkReply::redirected, watchdog, [reply, watchdog, origin](const QUrl &target) {
        if (sameOrigin(origin, target)) {
            Q_EMIT reply->redirectAllowed();
            return;
        }
        watchdog->abortWith(ClientErrorKind::response,
                            u"a redirect to another origin (%1) is not followed"_qs.arg(
                                target.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                                                | QUrl::RemoveUserInfo).toString()));
    });
}

QString cancelledMessage(const CancelToken &token)
{
    return token.reason().isEmpty() ? u"the request was cancelled"_qs
                                     : u"the request was cancelled: "_qs + token.reason();
}

// Failures below the HTTP layer: no usable answer, even if a status line arrived before.
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    return (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        || error == QNetworkReply::ProtocolFailure;
}

} // namespace

HttpClient::HttpClient(std::shared_ptr<HttpOptions> options, QObject *parent)
    : QObject(parent)
    , m_options(options ? std::move(options) : std::make_shared<HttpOptions>())
    , m_manager(new QNetworkAccessManager(this)) // a child, so it outlives this object's destroyed()
{
}

HttpRequest HttpClient::prepare(QString path, std::optional<Json> data, Json queryParameters,
                                const HttpOptions &options) const
{
    HttpRequest request;
    request.options = withClientDefaults(mergeOptions(*m_options, options));
    request.options.method = request.options.method->toUpper();
    request.path = std::move(path);
    request.queryParameters = queryParameters.is_object() ? std::move(queryParameters) : Json::object();
    request.data = std::move(data);
    request.url = requestUrl(*request.options.baseUrl, request.path, request.queryParameters);
    return request;
}

QNetworkReply *HttpClient::send(const HttpRequest &request, const QByteArray &body)
{
    const QByteArray verb = request.method().toLatin1();
    if (!isToken(verb))
        throw ClientError(ClientErrorKind::other, u"invalid method \"%1\""_qs.arg(request.method()));

    QNetworkRequest wire(request.url);
    bool hasContentType = false;
    const Json &headers = request.headers();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        const std::optional<QByteArray> value = wireValue(it.value());
        if (!value)
            continue;
        const QByteArray name = QByteArray::fromStdString(it.key());
        // Header values are never quoted in messages: they may hold the login cookie.
        if (!isToken(name))
            throw ClientError(ClientErrorKind::other, u"invalid header name \"%1\""_qs.arg(QString::fromUtf8(name)));
        if (!isSafeHeaderValue(*value))
            throw ClientError(ClientErrorKind::other,
                              u"the value of header \"%1\" holds a line break or NUL"_qs.arg(QString::fromUtf8(name)));
        hasContentType = hasContentType || name.compare("content-type", Qt::CaseInsensitive) == 0;
        wire.setRawHeader(name, *value);
    }
    if (!body.isEmpty() && !hasContentType)
        wire.setHeader(QNetworkRequest::ContentTypeHeader, *request.options.contentType);

    // A followed redirect is checked by keepRedirectsAtHome before it goes out.
    wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                      *request.options.followRedirects ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                       : QNetworkRequest::ManualRedirectPolicy);
    // Cookies come only from the options and the hooks, never from a cookie jar.
    wire.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    wire.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // The watchdog needs every upload step to tell "still sending" from "sent".
    wire.setAttribute(QNetworkRequest::EmitAllUploadProgressSignalsAttribute, true);

    if (!body.isEmpty())
        return m_manager->sendCustomRequest(wire, verb, body);
    if (verb == "GET")
        return m_manager->get(wire);
    if (verb == "HEAD")
        return m_manager->head(wire);
    return m_manager->sendCustomRequest(wire, verb);
}

void HttpClient::fail(const ClientError &error)
{
    for (const Interceptor &interceptor : std::as_const(m_interceptors)) {
        if (interceptor.onError)
            interceptor.onError(error);
    }
    throw error;
}

QCoro::Task<HttpResponse> HttpClient::request(QString path, std::optional<Json> data, Json queryParameters,
                                              HttpOptions options, CancelToken cancelToken)
{
    auto request = std::make_shared<HttpRequest>(
        prepare(std::move(path), std::move(data), std::move(queryParameters), options));
    if (cancelToken.isCancelled())
        fail(ClientError(ClientErrorKind::cancelled, cancelledMessage(cancelToken), request));
    for (const Interceptor &interceptor : std::as_const(m_interceptors)) {
        if (interceptor.onRequest)
            interceptor.onRequest(*request);
    }

    const QByteArray body = encodedBody(request->data);
    QNetworkReply *reply = nullptr;
    try {
        reply = send(*request, body);
    } catch (const ClientError &error) {
        fail(ClientError(error.kind(), error.message(), request));
    }

    auto *watchdog = new ReplyWatchdog(reply, limitsOf(request->options), !body.isEmpty());
    if (*request->options.followRedirects)
        keepRedirectsAtHome(reply, watchdog);
    auto *answer = new AnswerBody(reply, *request->options.maxAnswerBytes, watchdog);
    const int cancelId = cancelToken.addCallback([watchdog = QPointer<ReplyWatchdog>(watchdog)] {
        if (watchdog)
            watchdog->abortWith(ClientErrorKind::cancelled, QString());
    });
    // If this client dies first, the reply would be deleted without `finished` and this
    // coroutine would never resume: abort it instead, while the manager still exists.
    QPointer<HttpClient> self(this);
    connect(this, &QObject::destroyed, reply, &QNetworkReply::abort);

    co_await reply;

    cancelToken.removeCallback(cancelId);
    if (!self)
        throw ClientError(ClientErrorKind::other, u"the HTTP client was closed"_qs, request);
    const auto cleanup = qScopeGuard([reply] { reply->deleteLater(); });

    if (const auto kind = watchdog->abortKind()) {
        fail(ClientError(*kind, *kind == ClientErrorKind::cancelled ? cancelledMessage(cancelToken) : watchdog->abortMessage(),
                         request));
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (isTransportFailure(reply->error()) || !status.isValid())
        fail(ClientError(ClientErrorKind::other, reply->errorString(), request));

    auto response = std::make_shared<HttpResponse>();
    response->statusCode = status.toInt();
    response->statusMessage = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response->headers = reply->rawHeaderPairs();
    response->request = *request;
    std::optional<QByteArray> taken = answer->take();
    if (!taken)
        fail(ClientError(ClientErrorKind::response, AnswerBody::tooLargeMessage(*request->options.maxAnswerBytes), request));
    response->body = std::move(*taken);
    const QByteArray &bytes = response->body;

    if (!request->options.validateStatus(response->statusCode)) {
        fail(ClientError(ClientErrorKind::response, u"Http status error [%1]"_qs.arg(response->statusCode), request,
                         response));
    }
    if (*request->options.responseType == ResponseType::json && !bytes.isEmpty()) {
        QString why;
        response->json = parseJson(std::string_view(bytes.constData(), size_t(bytes.size())), &why);
        if (!response->json)
            fail(ClientError(ClientErrorKind::other, u"the answer is not JSON: "_qs + why, request, response));
    }

    for (const Interceptor &interceptor : std::as_const(m_interceptors)) {
        if (interceptor.onResponse)
            interceptor.onResponse(*response);
    }
    co_return std::move(*response); // only failures share it, and they have thrown by now
}

QCoro::Task<HttpResponse> HttpClient::get(QString path, Json queryParameters, HttpOptions options,
                                          CancelToken cancelToken)
{
    options.method = u"GET"_qs;
    return request(std::move(path), std::nullopt, std::move(queryParameters), std::move(options),
                   std::move(cancelToken));
}

} // namespace plivet
