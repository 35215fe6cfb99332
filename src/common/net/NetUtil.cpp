/*
 * Sends HTTP calls through one shared HttpClient and picks the envelope fields (code, message,
 * data and others) out of a JSON answer. The base settings sit in _options, which the client holds
 * as well, so setConfig changes what later requests send. addHeadMap is a second, static source of
 * headers, applied by the request hook just before a request goes out. Each call awaits the client
 * and then writes the debug log; reading the envelope is a separate step on the response.
 */
#include "common/net/NetUtil.h"

#include <plivet/ApiSettings.h>
#include "common/net/HttpClient.h"
#include "common/net/Interceptor.h"
#include "common/net/PageLogin.h"
#include "common/console/Console.h"

#include <QList>

namespace plivet {

using namespace std::chrono_literals;

namespace {

constexpr qsizetype kLogChunk = 512;

// A missing key and an explicit null both give no value, so callers cannot tell {"data": null}
// from {}.
std::optional<Json> member(const Json &map, const std::string &key)
{
    const auto it = map.find(key);
    if (it == map.end() || it->is_null())
        return std::nullopt;
    return *it;
}

// The envelope's code: an integer, or a text that parses as one (else no value).
std::optional<qint64> codeOf(const Json &map, const std::string &key)
{
    const std::optional<Json> value = member(map, key);
    if (!value)
        return std::nullopt;
    if (value->is_string())
        return parseIntegerText(toQString(value->get_ref<const std::string &>()));
    return payloadAs<qint64>(*value);
}

std::optional<QString> msgOf(const Json &map, const std::string &key)
{
    return optionalPayload<QString>(member(map, key));
}

// What the user reads for each kind of client failure: the Chinese text here; a toast shows
// its translation (context "NetUtil").
QString failureText(ClientErrorKind kind)
{
    // There is no default label, so a compiler with switch warnings on points out a new kind that
    // lacks a text. The response kind covers more than a bad status: a refused redirect and an
    // oversized answer arrive under it too.
    switch (kind) {
    case ClientErrorKind::connectTimeout: return QString::fromUtf8(QT_TRANSLATE_NOOP("NetUtil", "连接超时"));
    case ClientErrorKind::sendTimeout: return QString::fromUtf8(QT_TRANSLATE_NOOP("NetUtil", "请求超时"));
    case ClientErrorKind::receiveTimeout: return QString::fromUtf8(QT_TRANSLATE_NOOP("NetUtil", "响应超时"));
    case ClientErrorKind::response: return QString::fromUtf8(QT_TRANSLATE_NOOP("NetUtil", "出现异常"));
    case ClientErrorKind::cancelled: return QString::fromUtf8(QT_TRANSLATE_NOOP("NetUtil", "请求取消"));
    case ClientErrorKind::other: break;
    }
    return QString::fromUtf8(QT_TRANSLATE_NOOP("NetUtil", "未知错误"));
}

} // namespace

NetUtil &NetUtil::instance()
{
    // Never deleted: it lives as long as the process, past the application object.
    if (!_instance)
        _instance = new NetUtil(getDefOptions());
    return *_instance;
}

NetUtil::NetUtil(HttpOptions options)
{
    _init(std::move(options));
}

NetUtil::~NetUtil() = default;

// _options has to exist before the client, which keeps the same pointer. Putting another object
// into _options later would leave the client reading the old one. The hooks are added once per
// client; a second addInterceptor would run them twice per request.
void NetUtil::_init(HttpOptions options)
{
    _codeKey = "error";
    _msgKey = "message";
    _dataKey = "data";
    _extraKey = "extra";
    _userTypeKey = "user_type";
    _options = std::make_shared<HttpOptions>(std::move(options));
    _client = std::make_unique<HttpClient>(_options);
    _client->addInterceptor(interceptor());
}

// Members left unset here, such as sendTimeout, deadline and maxAnswerBytes, get their values from
// withClientDefaults when a request is prepared. With the plain response type the client does not
// fill response.json, so _readEnvelope decodes the body itself.
HttpOptions NetUtil::getDefOptions()
{
    const QString base = ApiSettings::baseAddress();
    Console::print(u"BASEURL!! "_qs + base);
    HttpOptions options;
    options.baseUrl = base + u'/';
    options.connectTimeout = 10000ms;
    options.receiveTimeout = 20000ms;
    options.contentType = u"application/json; charset=utf-8"_qs;
    options.responseType = ResponseType::plain;
    options.headers = Json::object();
    (*options.headers)["Accept"] = "application/json";
    (*options.headers)["version"] = "1.0.0";
    options.extra = Json::object();
    return options;
}

const Interceptor &NetUtil::interceptor()
{
    // HttpClient::request runs the request hook after the options are merged and before the
    // headers are checked and sent. The hook therefore works on that request's own copy, and what
    // it adds does not reach _options.
    static const Interceptor hooks{
        [](HttpRequest &request) {
            if (!addHeadMap || !addHeadMap->is_object())
                return;
            Console::print(u"请求之前"_qs);
            // A page's own request carries its own login and nothing of another page's.
            const bool ownLogin = PageLogin::carriedBy(request);
            Json &headers = request.headers();
            // Entries only fill gaps: a request that already has a value for a name keeps it,
            // while a null Cookie, as left by _mergeNativeCookie, is replaced by the one in
            // addHeadMap.
            for (auto it = addHeadMap->begin(); it != addHeadMap->end(); ++it) {
                // An entry without a value never goes on the wire, so it does not count as
                // a header that is already there.
                const auto existing = headers.find(it.key());
                if (!ownLogin && (existing == headers.end() || existing->is_null()))
                    headers[it.key()] = it.value();
                Console::print(u"HEADDD  "_qs + toQString(it.key())); // names only, never values
            }
        },
        [](const HttpResponse &) { Console::print(u"相应之前"_qs); },
        [](const ClientError &error) { Console::print(u"网络错误  "_qs + error.toString()); },
    };
    return hooks;
}

// The cookie step comes second and always writes the Cookie header, so it overrides a Cookie given
// in config.options.headers. A config without a "Cookie" entry in nativeCookie clears the shared
// one.
void NetUtil::setConfig(const HttpConfig &config)
{
    _mergeOption(config.options);
    _mergeNativeCookie(config);
}

void NetUtil::_mergeOption(const HttpOptions &options)
{
    HttpOptions merged = mergeOptions(*_options, options);
    merged.sendTimeout = _options->sendTimeout; // not among the settings a page configures
    *_options = std::move(merged);              // the same object: the client sees it at once
}

void NetUtil::_mergeNativeCookie(const HttpConfig &config)
{
    // Stays null when the map has no such entry. wireValue then keeps the header off the wire.
    Json cookie = nullptr;
    if (config.nativeCookie.is_object()) {
        if (const auto it = config.nativeCookie.find("Cookie"); it != config.nativeCookie.end())
            cookie = *it;
    }
    if (!_options->headers || !_options->headers->is_object())
        _options->headers = Json::object();
    (*_options->headers)["Cookie"] = std::move(cookie);

    Console::print(u"cookie---------"_qs);
    Json names = Json::array();
    for (auto it = _options->headers->begin(); it != _options->headers->end(); ++it)
        names.push_back(it.key());
    Console::print(textForm(names));
}

// Of the caller's options only the address, headers and extra are taken. Time-outs, content type,
// status validation and the rest stay unset here, so mergeOptions keeps the shared values.
HttpOptions NetUtil::_checkOptions(const QString &method, const std::optional<HttpOptions> &options)
{
    HttpOptions checked;
    checked.method = method;
    if (options) {
        checked.baseUrl = options->baseUrl;
        checked.headers = options->headers;
        checked.extra = options->extra;
    }
    return checked;
}

// Both places are compared with the given cookie first, so a different login stored since then
// survives. Requests already prepared carry their own copy of the headers and are not affected.
void NetUtil::forgetCookie(const Json &cookie)
{
    if (cookie.is_null())
        return;
    if (addHeadMap && addHeadMap->is_object()) {
        if (const auto it = addHeadMap->find("Cookie"); it != addHeadMap->end() && *it == cookie)
            addHeadMap->erase(it);
        if (addHeadMap->empty())
            addHeadMap.reset();
    }
    if (_instance && _instance->_options->headers && _instance->_options->headers->is_object()) {
        Json &headers = *_instance->_options->headers;
        // Set to null instead of erased: the name stays in the map, but no Cookie is sent from it.
        if (const auto it = headers.find("Cookie"); it != headers.end() && *it == cookie)
            *it = nullptr;
    }
}

// Unlike forgetCookie this compares nothing: all of addHeadMap goes, including entries other than
// the cookie, and the shared Cookie entry is erased.
void NetUtil::forgetLogins()
{
    addHeadMap.reset();
    if (_instance && _instance->_options->headers && _instance->_options->headers->is_object())
        _instance->_options->headers->erase("Cookie");
}

// A ClientError leaves this coroutine unconverted; only get() turns it into an HttpException. The
// parameters are taken by value because the caller's arguments may be gone by the time the
// coroutine resumes.
QCoro::Task<HttpResponse> NetUtil::_send(QString method, QString path, std::optional<Json> data,
                                         std::optional<HttpOptions> options, CancelToken cancelToken)
{
    HttpResponse response = co_await _client->request(std::move(path), std::move(data), Json::object(),
                                                      _checkOptions(method, options), std::move(cancelToken));
    _printHttpLog(response);
    co_return response;
}

// `data` becomes the query string, not a body, and the caller's options are passed on in full,
// without the selection _checkOptions makes. HttpClient::get overwrites their method with GET.
QCoro::Task<HttpResponse> NetUtil::get(QString url, Json data, std::optional<HttpOptions> options,
                                       CancelToken cancelToken)
{
    std::optional<HttpResponse> response;
    try {
        response = co_await _client->get(std::move(url), std::move(data), options.value_or(HttpOptions{}),
                                         std::move(cancelToken));
    } catch (const ClientError &error) {
        Console::print(u"get error---------"_qs + error.toString());
        // Throws for every kind of failure, so the code after the handler runs only with a
        // response set.
        formatError(error);
    }
    _printHttpLog(*response);
    co_return std::move(*response);
}

// The exception text is the general wording, a space and the client's own message, so a connect
// time-out starts with "连接超时 ".
void NetUtil::formatError(const ClientError &error)
{
    const QString text = failureText(error.kind());
    Console::print(text);
    throw HttpException(text + u' ' + error.message());
}

// No response or an empty body counts as an empty object, so every envelope field then reads as
// absent instead of raising an error. Text that is not JSON gives a FormatException with the
// parser's reason; valid JSON of another type, such as an array, gives a TypeError.
Json NetUtil::_decodeData(const HttpResponse *response)
{
    if (!response || response->body.isEmpty())
        return Json::object();
    QString why;
    std::optional<Json> decoded = response->decodedBody(&why);
    if (!decoded)
        throw FormatException(why);
    if (!decoded->is_object())
        throw TypeError(u"the answer is not a JSON object"_qs);
    return std::move(*decoded);
}

NetUtil::EnvelopeValues NetUtil::_readEnvelope(const HttpResponse &response, const EnvelopeKeys &keys)
{
    EnvelopeValues values;
    // This branch does not fill extra and userType. Decoded JSON that is not an object falls
    // through to _decodeData, which throws the TypeError.
    if (response.json && response.json->is_object()) { // only under a JSON response type
        const Json &map = *response.json;
        values.code = codeOf(map, keys.code);
        values.msg = msgOf(map, keys.msg);
        values.data = member(map, keys.data);
        return values;
    }
    const Json map = _decodeData(&response);
    values.code = codeOf(map, keys.code);
    values.msg = msgOf(map, keys.msg);
    values.data = member(map, keys.data);
    values.extra = member(map, keys.extra);
    values.userType = member(map, keys.userType);
    return values;
}

// Only the method is logged; the headers are left out because they may hold the login cookie.
QString NetUtil::_getOptionsStr(const HttpRequest &request)
{
    return u"method: "_qs + request.method();
}

void NetUtil::_printDataStr(const QString &tag, const QString &text)
{
    // Chunks count characters (code points), so no chunk ends inside a surrogate pair.
    const QList<uint> characters = text.toUcs4();
    const auto *all = reinterpret_cast<const char32_t *>(characters.constData());
    const QString prefix = u'[' + tag + u"  ]:   "_qs;
    // A text of 1200 characters prints as pieces of 512, 512 and 176, each with the prefix. An
    // empty text prints nothing at all.
    for (qsizetype start = 0; start < characters.size(); start += kLogChunk) {
        const qsizetype length = std::min(kLogChunk, characters.size() - start);
        Console::print(prefix + QString::fromUcs4(all + start, length));
    }
}

void NetUtil::_printHttpLog(const HttpResponse &response)
{
    if (!_isDebug)
        return;
    // Logging runs between the answer and the caller, so an exception here is swallowed; otherwise
    // it would turn a successful request into a failed one.
    try {
        Console::print(u"----------------Http Log----------------"_qs            //
                       + u"\n[statusCode]:   "_qs + QString::number(response.statusCode) //
                       + u"\n[request   ]:   "_qs + _getOptionsStr(response.request));
        // For get() this prints "null" unless a request hook sets a body, since its parameters
        // travel in the URL.
        const std::optional<Json> &sent = response.request.data;
        _printDataStr(u"reqdata "_qs, sent ? textForm(*sent) : u"null"_qs);
        _printDataStr(u"response"_qs, response.json ? textForm(*response.json) : response.text());
    } catch (...) {
        Console::print(u"Http Log"_qs + u" error......"_qs);
    }
}

} // namespace plivet
