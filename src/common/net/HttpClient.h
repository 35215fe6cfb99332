#pragma once

#include "common/net/CancelToken.h"
#include "common/net/ClientError.h"
#include "common/net/HttpMessages.h"
#include "common/net/Interceptor.h"

#include <QList>
#include <QObject>

#include <qcoro/qcorotask.h>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace plivet {

// A thin HTTP client over QNetworkAccessManager. It is built with a shared base-options
// object and reads it afresh for every request, so a change to that very object applies to
// all later requests. Failures are ClientErrors; each passes the error hooks first.
class HttpClient : public QObject
{
    Q_OBJECT

public:
    explicit HttpClient(std::shared_ptr<HttpOptions> options, QObject *parent = nullptr);

    [[nodiscard]] const std::shared_ptr<HttpOptions> &options() const { return m_options; }
    void addInterceptor(Interceptor interceptor) { m_interceptors.append(std::move(interceptor)); }

    // Sends `data` (JSON-encoded; a JSON text goes out as it stands) to `path` with the query
    // parameters, `options` merged over the base options. Yields the response once its
    // status passes the status validation.
    QCoro::Task<HttpResponse> request(QString path, std::optional<Json> data = std::nullopt,
                                      Json queryParameters = Json::object(), HttpOptions options = {},
                                      CancelToken cancelToken = {});

    QCoro::Task<HttpResponse> get(QString path, Json queryParameters = Json::object(), HttpOptions options = {},
                                  CancelToken cancelToken = {});

private:
    [[nodiscard]] HttpRequest prepare(QString path, std::optional<Json> data, Json queryParameters,
                                      const HttpOptions &options) const;
    QNetworkReply *send(const HttpRequest &request, const QByteArray &body);
    [[noreturn]] void fail(const ClientError &error);

    std::shared_ptr<HttpOptions> m_options;
    QNetworkAccessManager *m_manager;
    QList<Interceptor> m_interceptors;
};

} // namespace plivet
