/*
 * Builds network managers for QML engines, each with its own cache object over one common
 * directory, and empties that directory on request.
 */
#include "common/net/pictures/DiskCacheNetworkFactory.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QQmlEngine>
#include <QStandardPaths>

namespace plivet {

DiskCacheNetworkFactory::DiskCacheNetworkFactory(QString cacheDirectory, PictureLimits limits)
    : m_cacheDirectory(std::move(cacheDirectory)), m_limits(limits)
{
}

QNetworkAccessManager *DiskCacheNetworkFactory::create(QObject *parent)
{
    // Each call makes a separate manager and cache, so loader threads share no network object,
    // only the const members.
    auto *manager = new BoundedPictureAccess(m_limits, parent);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(m_cacheDirectory);
    cache->setMaximumCacheSize(kMaxCacheBytes);
    manager->setCache(cache); // the manager takes the cache over
    return manager;
}

void DiskCacheNetworkFactory::clearCache() const
{
    // The kept pictures are files in the directory, so a temporary cache object pointed at it can
    // remove them without reaching into managers that live on other threads.
    QNetworkDiskCache cache;
    cache.setCacheDirectory(m_cacheDirectory);
    cache.clear();
}

QString DiskCacheNetworkFactory::defaultCacheDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/pictures"_qs;
}

DiskCacheNetworkFactory &DiskCacheNetworkFactory::shared()
{
    static auto *factory = new DiskCacheNetworkFactory(defaultCacheDirectory());
    return *factory;
}

void DiskCacheNetworkFactory::installOn(QQmlEngine *engine)
{
    if (engine && !engine->networkAccessManagerFactory())
        engine->setNetworkAccessManagerFactory(&shared());
}

} // namespace plivet
