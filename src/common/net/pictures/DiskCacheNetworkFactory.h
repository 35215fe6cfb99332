#pragma once

#include "common/net/pictures/PictureLimits.h"

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

class QQmlEngine;

namespace plivet {

// Network access for a QML engine whose downloads (network pictures) are kept in a disk
// cache: the one thing the module keeps on disk. Each picture is bounded (PictureLimits), and
// the cache as a whole holds at most kMaxCacheBytes. create() runs on the engine's loader
// threads, so it only reads what the constructor fixed.
class DiskCacheNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    static constexpr qint64 kMaxCacheBytes = 50LL * 1024 * 1024;

    explicit DiskCacheNetworkFactory(QString cacheDirectory, PictureLimits limits = {});

    QNetworkAccessManager *create(QObject *parent) override;
    [[nodiscard]] const QString &cacheDirectory() const { return m_cacheDirectory; }
    // Removes every kept picture (a sign-out); the engines' caches start again empty.
    void clearCache() const;

    // The application's cache location followed by "/pictures".
    [[nodiscard]] static QString defaultCacheDirectory();

    // The process-wide factory (made on the first call, on the UI thread; never deleted,
    // since engines do not own their factory and may load pictures until the process ends).
    [[nodiscard]] static DiskCacheNetworkFactory &shared();

    // Gives `engine` the shared factory unless it already has one.
    static void installOn(QQmlEngine *engine);

private:
    const QString m_cacheDirectory;
    const PictureLimits m_limits;
};

} // namespace plivet
