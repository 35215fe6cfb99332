#pragma once

#include "router/RouterBaser.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace plivet {

class Page;

// Makes the album picker page from the route's parameters, unchanged.
class AlbumRouter : public RouterBaser
{
public:
    [[nodiscard]] virtual std::unique_ptr<Page> getAlbumPage(std::optional<bool> needCamera,
                                                             std::optional<qint64> maxCount,
                                                             std::optional<QStringList> selectedPath) const = 0;
};

// Makes the reputation page with a new view model for the cookie and the user.
class PrestigeRouter : public RouterBaser
{
public:
    [[nodiscard]] virtual std::unique_ptr<Page> getReputationsPage(std::optional<QString> cookie,
                                                                   std::optional<qint64> userId) const = 0;
};

class MessageRouter : public RouterBaser
{
};

class UserRouter : public RouterBaser
{
};

} // namespace plivet
