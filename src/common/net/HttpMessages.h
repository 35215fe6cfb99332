#pragma once

#include "common/net/HttpOptions.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

namespace plivet {

// One request as the client sends it.
struct HttpRequest
{
    // The settings it goes out with (base, then per-request options, then the client's
    // defaults): every member is set. The request hook amends `options.headers`.
    HttpOptions options;
    QString path;                         // as the caller gave it
    Json queryParameters = Json::object();
    std::optional<Json> data;             // the body before it is encoded
    QUrl url;                             // base address + path + query

    [[nodiscard]] QString method() const { return options.method.value_or(QString()); }
    [[nodiscard]] const Json &headers() const { return *options.headers; }
    [[nodiscard]] Json &headers() { return *options.headers; }
};

// One answer, with the request it belongs to.
struct HttpResponse
{
    int statusCode = 0;
    QString statusMessage;
    QList<QPair<QByteArray, QByteArray>> headers;
    HttpRequest request;
    // The body as undecoded text: the UTF-8 bytes as they arrived. Kept as bytes because
    // turning a large answer into a QString costs more than receiving it.
    QByteArray body;
    std::optional<Json> json; // the decoded body, only under ResponseType::json

    [[nodiscard]] QString text() const { return QString::fromUtf8(body); }

    // The body decoded from JSON, with ill-formed UTF-8 read as U+FFFD just as text() reads it.
    // nullopt (and why, when `error` is given) when it is not JSON.
    [[nodiscard]] std::optional<Json> decodedBody(QString *error = nullptr) const;

    // The first header of that name (compared case-insensitively); empty when there is none.
    [[nodiscard]] QByteArray header(QByteArrayView name) const
    {
        for (const auto &[key, value] : headers) {
            if (key.compare(name, Qt::CaseInsensitive) == 0)
                return value;
        }
        return {};
    }
};

} // namespace plivet
