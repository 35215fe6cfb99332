/*
 * Holds the API base address and passes the debug flag on to NetUtil, with each access first
 * asking onModuleThread: when that says no, reads give an empty text or false and writes are
 * dropped.
 */
#include <plivet/ApiSettings.h>

#include "bridge/ModuleThread.h"
#include "common/net/NetUtil.h"

#ifndef PLIVET_API_BASE_DEFAULT
#error "PLIVET_API_BASE_DEFAULT must be defined by the build"
#endif

namespace plivet {

namespace {

QString normalised(const QString &address)
{
    // Blanks go first, then trailing slashes, so " host/api// " becomes "host/api"; if nothing
    // remains, the built-in default is used.
    QString result = address.trimmed();
    while (result.endsWith(u'/'))
        result.chop(1);
    return result.isEmpty() ? QString::fromUtf8(PLIVET_API_BASE_DEFAULT) : result;
}

QString &storedAddress()
{
    // Set up on first use; setBaseAddress later writes through the returned reference.
    static QString address = normalised(QString::fromUtf8(PLIVET_API_BASE_DEFAULT));
    return address;
}

} // namespace

QString ApiSettings::baseAddress()
{
    if (!onModuleThread("ApiSettings::baseAddress"))
        return {};
    return storedAddress();
}

void ApiSettings::setBaseAddress(const QString &address)
{
    if (!onModuleThread("ApiSettings::setBaseAddress"))
        return;
    storedAddress() = normalised(address);
}

bool ApiSettings::isDebug()
{
    if (!onModuleThread("ApiSettings::isDebug"))
        return false;
    return NetUtil::_isDebug;
}

void ApiSettings::setDebug(bool on)
{
    if (!onModuleThread("ApiSettings::setDebug"))
        return;
    NetUtil::_isDebug = on;
}

} // namespace plivet
