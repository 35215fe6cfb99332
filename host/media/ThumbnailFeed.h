#pragma once

#include "host/media/PictureScanner.h"

#include "channel/EventChannel.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <optional>

namespace plivethost {

// Android-like late paths: after a scan reply with empty "path" values, makes the pictures'
// thumbnails off the UI thread and pushes their paths as events, batch by batch.
//
// Pacing: pictures go in the scan's order (newest first, so the top of the grid fills first)
// in batches of `batchSize`; one batch is in flight at a time and its thumbnails are made in
// parallel on the global thread pool. When a batch is done, one event carries all its paths
// (at their positions in the all-pictures list and in their folder's list); the next batch
// starts once that event is sent. Two events are at least `minIntervalMs` apart, so a run
// of cached thumbnails does not flood the UI thread.
//
// The feed runs while someone listens and a scan is waiting: a scan starts it (again from
// the top), "cancel" stops it, and a scan that came before "listen" starts with the listen.
class ThumbnailFeed : public QObject
{
public:
    struct Pacing
    {
        int edge = 240;
        int batchSize = 24;
        int minIntervalMs = 30;
    };

    ThumbnailFeed(QString cacheDir, Pacing pacing, QObject *parent = nullptr);
    ~ThumbnailFeed() override;

    // A listener came (a sink) or went (nullopt).
    void setSink(std::optional<plivet::EventSink> sink);
    // The pictures of the latest scan reply, in its order.
    void feed(PictureScan scan);

private:
    void tryStart();
    void stop();
    void startNextBatch();
    void batchDone();
    void sendAndContinue();
    [[nodiscard]] plivet::ChannelValue eventFor(qsizetype from, const QList<QString> &thumbnails) const;

    QString m_cacheDir;
    Pacing m_pacing;
    std::optional<plivet::EventSink> m_sink;
    std::optional<PictureScan> m_waiting;
    PictureScan m_scan;
    qsizetype m_next = 0;
    QFutureWatcher<QString> *m_batch = nullptr;
    QList<QFuture<QString>> m_abandoned; // cancelled batches, waited for on destruction
    plivet::ChannelValue m_event;
    QElapsedTimer m_sinceEvent;
    QTimer m_pause;
};

} // namespace plivethost
