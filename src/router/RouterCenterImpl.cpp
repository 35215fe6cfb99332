#include "router/RouterCenterImpl.h"

#include "album/AlbumRouterImpl.h"
#include "common/async/Errors.h"
#include "message/MessageRouterImpl.h"
#include "prestige/PrestigeImpl.h"
#include "user/UserRouterImpl.h"

namespace plivet {

RouterCenterImpl::RouterCenterImpl()
{
    init();
}

RouterCenterImpl &RouterCenterImpl::_sharedInstance()
{
    static auto *instance = new RouterCenterImpl; // lives until the process ends
    return *instance;
}

template<class R>
void RouterCenterImpl::putIfAbsent(const QString &key)
{
    if (!find(key))
        m_map.emplace_back(key, std::make_unique<R>());
}

void RouterCenterImpl::init()
{
    putIfAbsent<PrestigeImpl>(u"prestigeModel"_qs);
    putIfAbsent<AlbumRouterImpl>(u"albumModel"_qs);
    putIfAbsent<MessageRouterImpl>(u"messageModel"_qs);
    putIfAbsent<UserRouterImpl>(u"userModel"_qs);
}

RouterBaser *RouterCenterImpl::find(const QString &key) const
{
    for (const auto &[k, router] : m_map) {
        if (k == key)
            return router.get();
    }
    return nullptr;
}

namespace {
template<class R>
R *as(RouterBaser *router, const char *key)
{
    if (!router)
        return nullptr;
    auto *typed = dynamic_cast<R *>(router);
    if (!typed)
        throw TypeError(u"the router under \"%1\" has the wrong kind"_qs.arg(QString::fromLatin1(key)));
    return typed;
}
} // namespace

AlbumRouter *RouterCenterImpl::findAlbumRouter() const
{
    return as<AlbumRouter>(find(u"albumModel"_qs), "albumModel");
}

PrestigeRouter *RouterCenterImpl::findPrestigeRouter() const
{
    return as<PrestigeRouter>(find(u"prestigeModel"_qs), "prestigeModel");
}

} // namespace plivet
