/*
 * Runs a scan as a chain: startNextBatch gives files to the thread pool, batchDone builds an event
 * from the results, and sendAndContinue sends it and starts the next batch. The watcher and the
 * pause timer bring control back to the feed's own thread between these steps. A sink and a scan
 * may arrive in either order; tryStart begins once both are there.
 */
#include "host/media/ThumbnailFeed.h"

#include "host/media/ThumbnailMaker.h"

#include "plugin/ScanImageItem.h"

#include <QtConcurrent/QtConcurrentMap>

namespace plivethost {

using namespace plivet;

ThumbnailFeed::ThumbnailFeed(QString cacheDir, Pacing pacing, QObject *parent)
    : QObject(parent), m_cacheDir(std::move(cacheDir)), m_pacing(pacing)
{
    // With a batch size of 0, m_next would not advance and empty batches would follow each other
    // without end.
    m_pacing.batchSize = qMax(1, m_pacing.batchSize);
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, &ThumbnailFeed::sendAndContinue);
}

ThumbnailFeed::~ThumbnailFeed()
{
    stop();
    // Cancelling does not interrupt a thumbnail already being made, so the destructor waits until
    // no job still writes to the cache folder.
    for (QFuture<QString> &future : m_abandoned)
        future.waitForFinished();
}

void ThumbnailFeed::setSink(std::optional<EventSink> sink)
{
    m_sink = std::move(sink);
    if (m_sink)
        tryStart();
    else
        stop();
}

void ThumbnailFeed::feed(PictureScan scan)
{
    m_waiting = std::move(scan);
    tryStart();
}

void ThumbnailFeed::tryStart()
{
    if (!m_sink || !m_waiting)
        return;
    // Has to run before m_scan is replaced: results of the old batch would otherwise be matched to
    // the new scan's pictures.
    stop();
    m_scan = std::move(*m_waiting);
    // A moved-from optional still holds a value, and without the reset the next listener would
    // start an empty run.
    m_waiting.reset();
    m_next = 0;
    startNextBatch();
}

void ThumbnailFeed::stop()
{
    m_pause.stop();
    m_event = {};
    m_abandoned.removeIf([](const QFuture<QString> &f) { return f.isFinished(); });
    if (m_batch) {
        // Disconnected before the cancel, because a cancelled future reports finished too and
        // batchDone would then run without its batch.
        m_batch->disconnect(this);
        QFuture<QString> future = m_batch->future();
        future.cancel();
        m_abandoned << future;
        m_batch->deleteLater();
        m_batch = nullptr;
    }
    // Marks the scan as used up, so startNextBatch has nothing to do until tryStart sets a new
    // one.
    m_next = m_scan.pictures.size();
}

void ThumbnailFeed::startNextBatch()
{
    if (m_next >= m_scan.pictures.size())
        return;
    QList<QString> files;
    const qsizetype end = qMin(m_next + m_pacing.batchSize, m_scan.pictures.size());
    for (qsizetype i = m_next; i < end; ++i)
        files << m_scan.pictures[i].file;
    m_batch = new QFutureWatcher<QString>(this);
    // Connected before setFuture so that a batch that finishes quickly is not missed.
    connect(m_batch, &QFutureWatcherBase::finished, this, &ThumbnailFeed::batchDone);
    // The job captures copies and not `this`, so an abandoned batch does not touch the feed's
    // members.
    m_batch->setFuture(QtConcurrent::mapped(std::move(files), [dir = m_cacheDir, edge = m_pacing.edge](const QString &file) {
        return makeThumbnail(file, dir, edge);
    }));
}

void ThumbnailFeed::batchDone()
{
    const QList<QString> thumbnails = m_batch->future().results();
    m_batch->deleteLater();
    m_batch = nullptr;
    // Needs m_next while it is still the batch's first index. The results keep the order of the
    // files, with an empty string for a failure, so positions line up.
    m_event = eventFor(m_next, thumbnails);
    m_next += thumbnails.size();
    // With an interval of 30 ms and 12 ms gone since the last event, the pause is 18 ms. The first
    // event does not wait.
    const qint64 wait = m_sinceEvent.isValid() ? m_pacing.minIntervalMs - m_sinceEvent.elapsed() : 0;
    if (wait > 0 && !m_event.isNull())
        m_pause.start(int(wait));
    else
        sendAndContinue();
}

void ThumbnailFeed::sendAndContinue()
{
    if (!m_event.isNull() && m_sink) {
        m_sink->success(m_event);
        m_sinceEvent.start();
    }
    m_event = {};
    startNextBatch();
}

ChannelValue ThumbnailFeed::eventFor(qsizetype from, const QList<QString> &thumbnails) const
{
    const auto place = [](ChannelValue::List &list, qsizetype index, const QString &path) {
        // Fills the gap before `index` with default values: a batch that starts at picture 24 gets
        // 24 such entries first.
        if (list.size() <= std::size_t(index))
            list.resize(std::size_t(index) + 1);
        list[std::size_t(index)] = ChannelValue::Map{{u"path"_qs, path}};
    };
    ChannelValue::List all;
    QStringList folders;
    QHash<QString, ChannelValue::List> byFolder;
    for (qsizetype i = 0; i < thumbnails.size(); ++i) {
        if (thumbnails[i].isEmpty())
            continue; // unreadable: nothing new for this picture
        const ScannedPicture &picture = m_scan.pictures[from + i];
        place(all, from + i, thumbnails[i]);
        // Without a folder the folderIndex is -1, which must not reach `place`.
        if (picture.folder.isEmpty())
            continue;
        if (!byFolder.contains(picture.folder))
            folders << picture.folder;
        place(byFolder[picture.folder], picture.folderIndex, thumbnails[i]);
    }
    if (all.empty())
        return {};
    ChannelValue::Map event;
    event.emplace_back(QString(kAllImagesKey), std::move(all));
    for (const QString &folder : folders)
        event.emplace_back(folder, std::move(byFolder[folder]));
    return event;
}

} // namespace plivethost
