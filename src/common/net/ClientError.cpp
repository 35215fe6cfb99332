/*
 * Gives the HTTP client's failures their readable form and lets a handler reach the request behind
 * one, whether it was stored directly or only inside the response.
 */
#include "common/net/ClientError.h"

namespace plivet {

QString clientErrorKindName(ClientErrorKind kind)
{
    switch (kind) {
    case ClientErrorKind::connectTimeout:
        return u"connect time-out"_qs;
    case ClientErrorKind::sendTimeout:
        return u"send time-out"_qs;
    case ClientErrorKind::receiveTimeout:
        return u"receive time-out"_qs;
    case ClientErrorKind::response:
        return u"response"_qs;
    case ClientErrorKind::cancelled:
        return u"cancelled"_qs;
    case ClientErrorKind::other:
        // Leaves the switch for the shared return below, which also covers a value outside the
        // enumerators.
        break;
    }
    return u"other"_qs;
}

ClientError::ClientError(ClientErrorKind kind, QString message, std::shared_ptr<const HttpRequest> request,
                         std::shared_ptr<const HttpResponse> response)
    : PlivetError(std::move(message)), m_kind(kind), m_request(std::move(request)), m_response(std::move(response))
{
}

const HttpRequest *ClientError::request() const
{
    // The request given to the constructor wins over the response's copy. The error keeps
    // ownership either way, so the pointer must not outlive it.
    if (m_request)
        return m_request.get();
    return m_response ? &m_response->request : nullptr;
}

QString ClientError::toString() const
{
    return u"ClientError ["_qs + clientErrorKindName(m_kind) + u"]: "_qs + message();
}

} // namespace plivet
