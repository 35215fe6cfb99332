#pragma once

#include "bridge/ContainerBridge.h"

namespace plivet {

// The four routes the module answers, with their builders, in registration order.
std::vector<std::pair<QString, PageBuilder>> pageRegistry();

std::unique_ptr<Page> buildPrestigePage(const QString &pageName, const Params &params, const QString &uniqueId);
std::unique_ptr<Page> buildAlbumPage(const QString &pageName, const Params &params, const QString &uniqueId);
std::unique_ptr<Page> buildMessageHomePage(const QString &pageName, const Params &params, const QString &uniqueId);
std::unique_ptr<Page> buildCommentSuggestPage(const QString &pageName, const Params &params, const QString &uniqueId);

} // namespace plivet
