#pragma once

#include "message/model/ListItem.h"
#include "common/async/Errors.h"
#include "common/net/HttpMessages.h"
#include "common/net/HttpOptions.h"

#include <QList>

#include <qcoro/qcorotask.h>

#include <exception>

namespace plivet {

// One page of the message list as the API gave it.
struct MessagePage
{
    QList<ListItemPtr> list;
    bool hasMore = false;
};

// The API answered with a non-zero "error": its code and its (Chinese) message.
class MessageApiRefusal : public PlivetError
{
public:
    MessageApiRefusal(qint64 code, QString message) : PlivetError(std::move(message)), m_code(code) {}
    [[nodiscard]] qint64 code() const { return m_code; }
    [[nodiscard]] QString toString() const override { return u"error %1: %2"_qs.arg(m_code).arg(message()); }

private:
    qint64 m_code;
};

// The message API over NetUtil. `options` are laid over NetUtil's shared settings for that one
// request (the page passes its own base address and Cookie); without them the shared ones go:
//   GET api/v1/messages/newest            data.list: the newest notifications
//   GET api/v1/messages?page=N&size=S     data.list (at most S entries) and data.has_more
// Client failures come out of NetUtil.get as its HttpException ("连接超时 ..." and so on).
// A status other than 200 and a body that is not the envelope go through NetUtil's
// formatError as well ("出现异常 ..."); a non-zero "error" is a MessageApiRefusal.
class MessageApiImpl
{
public:
    static constexpr int kPageSize = 20;

    MessageApiImpl() = delete;

    [[nodiscard]] static QCoro::Task<QList<ListItemPtr>> fetchNewest(std::optional<HttpOptions> options = std::nullopt);
    [[nodiscard]] static QCoro::Task<MessagePage> fetchMessages(int page, int size = kPageSize,
                                                                std::optional<HttpOptions> options = std::nullopt);

    // Reads a 200 answer's envelope; `paged` asks for data.has_more as well.
    [[nodiscard]] static MessagePage readAnswer(const HttpResponse &response, bool paged);

    // What a toast shows for a failure of the fetches: NetUtil's Chinese text for client
    // failures and unreadable answers, the server's message for a refusal.
    [[nodiscard]] static QString toastText(const std::exception_ptr &error);
};

} // namespace plivet
