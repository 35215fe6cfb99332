/*
 * Clears the shared login settings and the picture cache in one call, and does nothing when
 * onModuleThread() returns false.
 */
#include <plivet/Session.h>

#include "bridge/ModuleThread.h"
#include "common/console/Console.h"
#include "common/net/NetUtil.h"
#include "common/net/pictures/DiskCacheNetworkFactory.h"

namespace plivet {

void signOut()
{
    if (!onModuleThread("signOut"))
        return;
    NetUtil::forgetLogins();
    DiskCacheNetworkFactory::shared().clearCache();
    Console::print(u"signOut: the shared login and the picture cache are cleared"_qs);
}

} // namespace plivet
