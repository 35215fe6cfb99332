#pragma once

#include "common/net/BaseRespR.h"
#include "common/net/CancelToken.h"
#include "common/net/ClientError.h"
#include "common/net/HttpConfig.h"
#include "common/net/HttpMessages.h"
#include "common/net/HttpMethod.h"
#include "common/net/HttpOptions.h"

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <string>

namespace plivet {

class HttpClient;
struct Interceptor;

// The module's one gateway to the app's API: the shared settings (base address, time-outs,
// default headers, the host's cookie), the request hook that adds `addHeadMap`, the decoding
// of the API envelope, the Chinese failure texts and the debug HTTP log. Runs on the UI thread.
class NetUtil
{
public:
    // The process-wide gateway, made on the first call; it lives until the process ends.
    static NetUtil &instance();

    // A gateway of its own, with its own settings object and client. The module uses
    // instance(); tests build their own so that each starts from known settings.
    explicit NetUtil(HttpOptions options);
    ~NetUtil();
    NetUtil(const NetUtil &) = delete;
    NetUtil &operator=(const NetUtil &) = delete;

    // New default settings on every call; prints "BASEURL!! " and the base address.
    [[nodiscard]] static HttpOptions getDefOptions();

    // Merges the config's options into the shared settings and makes its "Cookie" entry the
    // shared Cookie header; later requests of every caller go out with them.
    void setConfig(const HttpConfig &config);

    // Extra headers that the request hook adds to every request lacking a header of that
    // name, except to requests that carry a page's own login (PageLogin). Set by callers.
    static inline std::optional<Json> addHeadMap;

    // A closing page's login leaves the shared settings: the shared Cookie header and
    // addHeadMap's Cookie are dropped where they still hold `cookie` (one written by another
    // page since stays).
    static void forgetCookie(const Json &cookie);
    // Every login leaves the shared settings: the shared Cookie header and addHeadMap.
    static void forgetLogins();

    // Sends `data` as the JSON body and decodes the envelope of a 200 or 201 answer. Fails
    // with the client's own ClientError, or with a ClientError of kind response for an
    // unreadable answer ("data parsing exception...") or another status ("statusCode: N,
    // service error"). Of `options` only a page's login (base address, headers, extra; see
    // PageLogin) is laid over the shared settings.
    template<class T = Json>
    QCoro::Task<BaseRespR<T>> requestR(QString method, QString path, std::optional<Json> data = std::nullopt,
                                       std::optional<HttpOptions> options = std::nullopt, CancelToken cancelToken = {});

    // A GET with `data` as the query parameters; yields the response unchecked. A client
    // failure becomes an HttpException through formatError.
    QCoro::Task<HttpResponse> get(QString url, Json data = Json::object(), std::optional<HttpOptions> options = std::nullopt,
                                  CancelToken cancelToken = {});

    // Prints the Chinese text for the error's kind and throws HttpException(text + " " + message).
    [[noreturn]] static void formatError(const ClientError &error);

    // The shared settings, the very object the client reads for every request.
    [[nodiscard]] const HttpOptions &options() const { return *_options; }

private:
    friend struct ApiSettings;

    struct EnvelopeKeys
    {
        std::string code;
        std::string msg;
        std::string data;
        std::string extra;
        std::string userType;
    };
    struct EnvelopeValues
    {
        std::optional<qint64> code;
        std::optional<QString> msg;
        std::optional<Json> data;
        std::optional<Json> extra;
        std::optional<Json> userType;
    };

    static inline bool _isDebug = false;
    static inline NetUtil *_instance = nullptr;
    static const Interceptor &interceptor();

    void _init(HttpOptions options);
    void _mergeOption(const HttpOptions &options);
    void _mergeNativeCookie(const HttpConfig &config);
    static HttpOptions _checkOptions(const QString &method, const std::optional<HttpOptions> &options);
    QCoro::Task<HttpResponse> _send(QString method, QString path, std::optional<Json> data,
                                    std::optional<HttpOptions> options, CancelToken cancelToken);
    static Json _decodeData(const HttpResponse *response);
    static EnvelopeValues _readEnvelope(const HttpResponse &response, const EnvelopeKeys &keys);
    template<class T>
    static BaseRespR<T> _toBaseResp(HttpResponse response, const EnvelopeKeys &keys);
    static void _printHttpLog(const HttpResponse &response);
    static void _printDataStr(const QString &tag, const QString &text);
    static QString _getOptionsStr(const HttpRequest &request);

    std::string _codeKey;
    std::string _msgKey;
    std::string _dataKey;
    std::string _extraKey;
    std::string _userTypeKey;
    std::shared_ptr<HttpOptions> _options; // shared with _client: the client's own settings
    std::unique_ptr<HttpClient> _client;
};

template<class T>
QCoro::Task<BaseRespR<T>> NetUtil::requestR(QString method, QString path, std::optional<Json> data,
                                            std::optional<HttpOptions> options, CancelToken cancelToken)
{
    // Copied into the frame: nothing of `this` is touched after the wait.
    const EnvelopeKeys keys{_codeKey, _msgKey, _dataKey, _extraKey, _userTypeKey};
    HttpResponse response = co_await _send(std::move(method), std::move(path), std::move(data), std::move(options),
                                           std::move(cancelToken));
    co_return _toBaseResp<T>(std::move(response), keys);
}

template<class T>
BaseRespR<T> NetUtil::_toBaseResp(HttpResponse response, const EnvelopeKeys &keys)
{
    const auto failure = [&response](const QString &message) {
        return ClientError(ClientErrorKind::response, message, {}, std::make_shared<const HttpResponse>(response));
    };
    BaseRespR<T> result;
    result.status = QString::number(response.statusCode);
    if (response.statusCode != 200 && response.statusCode != 201)
        throw failure(u"statusCode: %1, service error"_qs.arg(response.statusCode));
    try {
        EnvelopeValues values = _readEnvelope(response, keys);
        result.code = values.code;
        result.msg = std::move(values.msg);
        result.data = optionalPayload<T>(values.data);
        result.extra = optionalPayload<T>(values.extra);
        result.userType = optionalPayload<T>(values.userType);
    } catch (const std::exception &) {
        throw failure(u"data parsing exception..."_qs);
    }
    result.response = std::move(response);
    return result;
}

} // namespace plivet
