/*
 * Maps route names to builders and turns each route's untyped parameters into a page. The prestige
 * and album builders read their parameters through ParamReader, then ask RouterCenterImpl for the
 * router that makes the page. The other two hand the parameters to the page as they are. A
 * parameter of the wrong kind or a missing router leaves the builder as an exception, so callers
 * must be ready for both.
 */
#include "app/PageRegistry.h"

#include "app/ErrorPage.h"
#include "app/ParamReader.h"
#include "common/console/Console.h"
#include "feedback/CommentSuggest.h"
#include "message/home/MessageHomePage.h"
#include "router/RouterCenterImpl.h"

namespace plivet {

std::vector<std::pair<QString, PageBuilder>> pageRegistry()
{
    return {
        {u"prestige"_qs, buildPrestigePage},
        {u"album"_qs, buildAlbumPage},
        {u"message_home"_qs, buildMessageHomePage},
        {u"comment_suggest"_qs, buildCommentSuggestPage},
    };
}

std::unique_ptr<Page> buildPrestigePage(const QString &, const Params &params, const QString &)
{
    Console::print(u"PARAMS!! "_qs + maskedParamsText(params));
    // This route needs parameters, and their absence gives a finished error page, not an
    // exception. An empty map passes, and cookie and userId are then none.
    if (!params)
        return std::make_unique<ErrorPage>(ErrorPage::failure(QT_TRANSLATE_NOOP("ErrorPage", "传递参数为空")));
    // The reader only refers to params, so it must not outlive this call. A "cookie" of the wrong
    // kind throws even if "Cookie" holds a good text: {"cookie": 5, "Cookie": "a"} is refused.
    const ParamReader reader(params);
    // "cookie" wins when present and not null; only otherwise is "Cookie" read.
    const std::optional<QString> cookie = reader.present("cookie") ? reader.text("cookie") : reader.text("Cookie");
    // Parameters are read before the router is looked up, so a wrong kind is reported ahead of a
    // missing router.
    const std::optional<qint64> userId = reader.integer("userId");
    PrestigeRouter *router = RouterCenterImpl::instance().findPrestigeRouter();
    if (!router)
        throw StateError(u"no reputation router"_qs);
    return router->getReputationsPage(cookie, userId);
}

std::unique_ptr<Page> buildAlbumPage(const QString &, const Params &params, const QString &)
{
    // Unlike the prestige route, this one accepts absent parameters: each read then yields none,
    // and the router receives empty optionals.
    const ParamReader reader(params);
    const auto needCamera = reader.boolean("needCamera");
    const auto maxCount = reader.integer("maxCount");
    auto selectedPath = reader.textList("selectedPath");
    (void)reader.boolean("numberedChoice"); // refused here when it is no boolean; the page reads it as it starts
    AlbumRouter *router = RouterCenterImpl::instance().findAlbumRouter();
    if (!router)
        throw StateError(u"no album router"_qs);
    // An absent selectedPath arrives as none and an empty array as an empty list, so the two stay
    // distinguishable.
    return router->getAlbumPage(needCamera, maxCount, std::move(selectedPath));
}

std::unique_ptr<Page> buildMessageHomePage(const QString &, const Params &params, const QString &)
{
    return std::make_unique<MessageHomePage>(params);
}

std::unique_ptr<Page> buildCommentSuggestPage(const QString &, const Params &params, const QString &)
{
    return std::make_unique<CommentSuggest>(params);
}

} // namespace plivet
