#pragma once

#include "host/media/PictureScanner.h"

#include "channel/ChannelValue.h"

#include <QHash>
#include <QString>

#include <optional>

namespace plivethost {

// The scans a page asked to take in pages: each one's pictures and how far it has been sent.
// A page of a scan is {"scanPage": {"scan", "pictures", "more"}}; every picture carries its
// folder as "dir", and "realPath" only where it differs from "path" (Android mode, where the
// path comes later). A scan is forgotten once its last page is out; only the newest few wait.
class ScanPager
{
public:
    // Keeps `scan` and answers its first page of at most `pageSize` pictures.
    plivet::ChannelValue start(PictureScan scan, int pageSize, bool androidMode);
    // The next page of the scan `id`; nullopt when there is no such scan (or it is done).
    std::optional<plivet::ChannelValue> next(const QString &id, int pageSize);
    // The scan whose last page has just gone out, for the thumbnail feed.
    std::optional<PictureScan> takeFinished();

private:
    struct Pending
    {
        PictureScan scan;
        qsizetype sent = 0;
        bool androidMode = false;
        quint64 order = 0;
    };
    plivet::ChannelValue page(const QString &id, Pending &pending, int pageSize);

    QHash<QString, Pending> m_pending;
    std::optional<PictureScan> m_finished;
    quint64 m_started = 0;
};

} // namespace plivethost
