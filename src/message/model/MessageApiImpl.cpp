/*
 * Fetches message lists over HTTP and turns each answer into typed entries or an exception. Both
 * fetches await the response and hand it to readAnswer, which checks from the outside in: status,
 * JSON object, error code, data, list, then the entries. A non-zero error code becomes a
 * MessageApiRefusal, while an answer that cannot be used goes through NetUtil::formatError.
 * toastText turns a caught failure into the words to show.
 */
#include "message/model/MessageApiImpl.h"

#include <QCoreApplication>

#include "message/home/MessageEntries.h"
#include "common/console/Console.h"
#include "common/net/NetUtil.h"

namespace plivet {

namespace {

// Must not return: callers dereference an iterator or optional right after the check that led
// here. The error gets its own copy of the response, so it can outlive the caller's.
[[noreturn]] void unreadable(const HttpResponse &response, const QString &why)
{
    Console::print(u"message api: unreadable answer: "_qs + why);
    NetUtil::formatError(ClientError(ClientErrorKind::response, u"data parsing exception..."_qs, {},
                                     std::make_shared<const HttpResponse>(response)));
}

Json bodyOf(const HttpResponse &response)
{
    if (response.json) // only under a JSON response type
        return *response.json;
    // Without a ready JSON value the body is decoded here, so an answer under another content type
    // can still be read.
    QString why;
    std::optional<Json> decoded = response.decodedBody(&why);
    if (!decoded)
        unreadable(response, why);
    return std::move(*decoded);
}

} // namespace

QCoro::Task<QList<ListItemPtr>> MessageApiImpl::fetchNewest(std::optional<HttpOptions> options)
{
    const HttpResponse response
        = co_await NetUtil::instance().get(u"api/v1/messages/newest"_qs, Json::object(), std::move(options));
    // has_more is not asked for here, so an answer without it is accepted; for fetchMessages its
    // absence is an error.
    co_return readAnswer(response, false).list;
}

QCoro::Task<MessagePage> MessageApiImpl::fetchMessages(int page, int size, std::optional<HttpOptions> options)
{
    Json query = Json::object();
    query["page"] = page;
    query["size"] = size;
    const HttpResponse response = co_await NetUtil::instance().get(u"api/v1/messages"_qs, std::move(query), std::move(options));
    co_return readAnswer(response, true);
}

MessagePage MessageApiImpl::readAnswer(const HttpResponse &response, bool paged)
{
    if (response.statusCode != 200) {
        NetUtil::formatError(ClientError(ClientErrorKind::response,
                                         u"statusCode: %1, service error"_qs.arg(response.statusCode), {},
                                         std::make_shared<const HttpResponse>(response)));
    }
    const Json body = bodyOf(response);
    if (!body.is_object())
        unreadable(response, u"the answer is not a JSON object"_qs);
    const auto code = body.find("error");
    if (code == body.end() || !code->is_number_integer())
        unreadable(response, u"no integer \"error\""_qs);
    // Tested before `data`, so a refusal that carries no data is still reported as one. For
    // example, error 5 with message "x" throws MessageApiRefusal(5, "x"); a missing or non-text
    // message gives an empty text.
    if (code->get<qint64>() != 0) {
        const auto message = body.find("message");
        const QString text = message != body.end() && message->is_string()
            ? toQString(message->get_ref<const std::string &>()) : QString();
        Console::print(u"message api: error %1 %2"_qs.arg(code->get<qint64>()).arg(text));
        throw MessageApiRefusal(code->get<qint64>(), text);
    }
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object())
        unreadable(response, u"no \"data\" object"_qs);
    const auto list = data->find("list");
    if (list == data->end() || !list->is_array())
        unreadable(response, u"no \"data.list\" array"_qs);
    MessagePage page;
    if (paged) {
        const auto hasMore = data->find("has_more");
        if (hasMore == data->end() || !hasMore->is_boolean())
            unreadable(response, u"no \"data.has_more\" boolean"_qs);
        page.hasMore = hasMore->get<bool>();
    }
    page.list.reserve(qsizetype(list->size()));
    for (const Json &entry : *list) {
        ListItemPtr item = messageEntryOf(entry);
        // An unknown entry is logged but kept, so the rows stay in the server's order and number.
        // The size is read before the append, so the logged position counts from zero: the third
        // entry is 2.
        if (const auto *unknown = dynamic_cast<const UnknownListItem *>(item.get()))
            Console::print(u"message api: entry %1 shown as 类型错误: %2"_qs.arg(page.list.size()).arg(unknown->problem));
        page.list.append(std::move(item));
    }
    return page;
}

QString MessageApiImpl::toastText(const std::exception_ptr &error)
{
    try {
        // Rethrown to sort the error by type, so `error` must hold an exception. For an
        // HttpException the part before the first blank is the translation key: "出现异常 statusCode:
        // 500" looks up "出现异常".
        std::rethrow_exception(error);
    } catch (const HttpException &e) {
        // NetUtil's message is its Chinese text, one blank, then the client's own message.
        return QCoreApplication::translate("NetUtil", e.message().section(u' ', 0, 0).toUtf8().constData());
    } catch (const MessageApiRefusal &e) {
        // The server's own message as it stands; without one, the module's text.
        return e.message().isEmpty() ? QCoreApplication::translate("NetUtil", "出现异常") : e.message();
    } catch (...) {
    }
    // Reached for other exception types, which the empty handler above lets fall through.
    return errorText(error);
}

} // namespace plivet
