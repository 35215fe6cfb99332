#pragma once

#include "common/net/HttpMessages.h"
#include "common/async/Errors.h"

#include <memory>

namespace plivet {

enum class ClientErrorKind { connectTimeout, sendTimeout, receiveTimeout, response, cancelled, other };

// "connect time-out", "response", ...
[[nodiscard]] QString clientErrorKindName(ClientErrorKind kind);

// The HTTP client's failure: its kind, a message and, for kind response (and for answers
// that could not be read), the response.
class ClientError : public PlivetError
{
public:
    ClientError(ClientErrorKind kind, QString message, std::shared_ptr<const HttpRequest> request = {},
                std::shared_ptr<const HttpResponse> response = {});

    [[nodiscard]] ClientErrorKind kind() const { return m_kind; }
    // The request that failed; null only for failures before a request was made.
    [[nodiscard]] const HttpRequest *request() const;
    // The answer, when one arrived.
    [[nodiscard]] const HttpResponse *response() const { return m_response.get(); }

    // "ClientError [kind]: message"
    [[nodiscard]] QString toString() const override;

private:
    ClientErrorKind m_kind;
    std::shared_ptr<const HttpRequest> m_request;
    std::shared_ptr<const HttpResponse> m_response;
};

} // namespace plivet
