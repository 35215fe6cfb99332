#include <plivet/ApiSettings.h>

#include "common/net/NetUtil.h"

#ifndef PLIVET_API_BASE_DEFAULT
#error "PLIVET_API_BASE_DEFAULT must be defined by the build"
#endif

namespace plivet {

namespace {

QString normalised(const QString &address)
{
    QString result = address.trimmed();
    while (result.endsWith(u'/'))
        result.chop(1);
    return result.isEmpty() ? QString::fromUtf8(PLIVET_API_BASE_DEFAULT) : result;
}

QString &storedAddress()
{
    static QString address = normalised(QString::fromUtf8(PLIVET_API_BASE_DEFAULT));
    return address;
}

} // namespace

QString ApiSettings::baseAddress()
{
    return storedAddress();
}

void ApiSettings::setBaseAddress(const QString &address)
{
    storedAddress() = normalised(address);
}

bool ApiSettings::isDebug()
{
    return NetUtil::_isDebug;
}

void ApiSettings::setDebug(bool on)
{
    NetUtil::_isDebug = on;
}

} // namespace plivet
