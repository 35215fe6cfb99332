/*
 * Builds the reputations page together with its model, which receives the cookie and the user id;
 * both may be absent.
 */
#include "prestige/PrestigeImpl.h"

#include "prestige/page/ReputationsModel.h"
#include "prestige/page/ReputationsPage.h"

namespace plivet {

std::unique_ptr<Page> PrestigeImpl::getReputationsPage(std::optional<QString> cookie, std::optional<qint64> userId) const
{
    return std::make_unique<ReputationsPage>(new ReputationsModel(std::move(cookie), userId));
}

} // namespace plivet
