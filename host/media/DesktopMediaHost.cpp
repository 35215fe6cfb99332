/*
 * Answers the media plugin's calls on a desktop, with a folder as the picture library and a given
 * file as the camera's photo. A scan runs on a worker thread; its result returns to this object's
 * thread and goes out whole, or page by page through m_pager. When the last page is out, the scan
 * moves on to m_feed, which reports thumbnails over the event channel. The access option refuses a
 * scan or cuts it to the newest pictures. The channel handlers capture the object, so the
 * destructor removes them.
 */
#include "host/media/DesktopMediaHost.h"

#include "channel/EventChannel.h"
#include "plugin/ScanImagePlugn.h"
#include "plugin/VessikPlivetPlugin.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace plivethost {

using namespace plivet;

namespace {

// Channel objects are made where needed and dropped at once. The messenger keeps the handler under
// the channel's name, so the destructor can clear it through a new object.
MethodChannel methodChannel(BinaryMessenger &messenger)
{
    return MethodChannel(QString::fromLatin1(VessikPlivetPlugin::kChannelName), &messenger);
}

EventChannel eventChannel(BinaryMessenger &messenger)
{
    return EventChannel(QString::fromLatin1(VessikPlivetPlugin::kEventChannelName), &messenger);
}

// A name that no file in `dir` has yet, like a camera would give.
QString freshPhotoPath(const QDir &dir, const QString &prefix, const QString &suffix)
{
    // The stamp goes down to milliseconds. If the name is still taken, _1, _2 and so on are added
    // until one is free.
    const QString stem = prefix + u'_' + QDateTime::currentDateTime().toString(u"yyyyMMdd_HHmmss_zzz"_qs);
    QString name = stem + u'.' + suffix;
    for (int n = 1; dir.exists(name); ++n)
        name = u"%1_%2.%3"_qs.arg(stem).arg(n).arg(suffix);
    return dir.absoluteFilePath(name);
}

EventChannel accessChannel(BinaryMessenger &messenger)
{
    return EventChannel(QString::fromLatin1(VessikPlivetPlugin::kAccessChannelName), &messenger);
}

// The argument's page size; 0 when the caller asked for no pages (an older module sends null).
int pageSizeOf(const ChannelValue &arguments)
{
    const ChannelValue *size = arguments.value(QString::fromLatin1(PluginArgument::kPageSize));
    bool ok = false;
    const std::int64_t value = size ? size->toInt64(&ok) : 0;
    // Missing, unreadable, zero and negative sizes all become 0. The cap keeps the cast to int in
    // range: 50 stays 50, five million becomes one million.
    return ok && value > 0 ? int(std::min<std::int64_t>(value, 1'000'000)) : 0;
}

} // namespace

DesktopMediaHost::DesktopMediaHost(BinaryMessenger &messenger, Options options, QObject *parent)
    : QObject(parent), m_messenger(messenger), m_options(std::move(options))
{
    // Without a configured folder the thumbnails go to a temporary one, which is removed together
    // with this object. A configured folder is created if needed and kept.
    if (m_options.thumbnailCacheDir.isEmpty()) {
        m_ownCache = std::make_unique<QTemporaryDir>();
        m_cacheDir = m_ownCache->path();
    } else {
        QDir().mkpath(m_options.thumbnailCacheDir);
        m_cacheDir = QFileInfo(m_options.thumbnailCacheDir).absoluteFilePath();
    }
    // Made before the handlers are set, because the event channel's handler passes its sink to it.
    m_feed = new ThumbnailFeed(m_cacheDir, m_options.pacing, this);

    methodChannel(m_messenger).setMethodCallHandler([this](const MethodCall &call, const MethodResult &result) {
        onCall(call, result);
    });
    eventChannel(m_messenger).setStreamHandler({[this](const ChannelValue &, const EventSink &sink) { m_feed->setSink(sink); },
                                                [this](const ChannelValue &) { m_feed->setSink(std::nullopt); }});
    accessChannel(m_messenger).setStreamHandler({[this](const ChannelValue &, const EventSink &sink) {
                                                     m_accessSink = sink;
                                                     // A new listener learns the present access at once
                                                     // instead of waiting for a change.
                                                     sink.success(m_options.access);
                                                 },
                                                 [this](const ChannelValue &) { m_accessSink.reset(); }});
}

DesktopMediaHost::~DesktopMediaHost()
{
    methodChannel(m_messenger).setMethodCallHandler({});
    eventChannel(m_messenger).setStreamHandler({});
    accessChannel(m_messenger).setStreamHandler({});
}

// Each call gets one answer through `result`. All branches answer before returning except a scan
// that is allowed, which answers when its worker is done.
void DesktopMediaHost::onCall(const MethodCall &call, const MethodResult &result)
{
    if (call.method == QLatin1StringView(PluginMethod::kScanImagePicker))
        scan(call.arguments, result);
    else if (call.method == QLatin1StringView(PluginMethod::kScanImagePage))
        nextPage(call.arguments, result);
    else if (call.method == QLatin1StringView(PluginMethod::kShowImageSelection))
        showImageSelection(result);
    else if (call.method == QLatin1StringView(PluginMethod::kOpenAppSettings))
        result.success(); // a desktop has no app settings to open
    else if (call.method == QLatin1StringView(PluginMethod::kNativeCamera))
        takePhoto(u"IMG"_qs, result);
    else if (call.method == QLatin1StringView(PluginMethod::kAiCamera))
        takePhoto(u"AI"_qs, result);
    else
        result.notImplemented();
}

void DesktopMediaHost::scan(const ChannelValue &arguments, const MethodResult &result)
{
    if (m_options.access == u"denied") {
        result.error(QString::fromLatin1(PluginArgument::kPermissionDenied), u"The user refused access to the pictures"_qs);
        return;
    }
    const int pageSize = pageSizeOf(arguments);
    auto *watcher = new QFutureWatcher<PictureScan>(this);
    // Connected before the future is set, so a very quick scan cannot finish unnoticed. `result`
    // is captured by value because the reply goes out long after this call has returned.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, result, pageSize] {
        watcher->deleteLater();
        PictureScan scan = watcher->result();
        // Cut before the reply is built, so whole lists and pages alike hold only the pictures the
        // user allowed.
        if (m_options.access == u"limited")
            scan.keepNewest(m_options.limitedCount);
        if (pageSize > 0) {
            result.success(m_pager.start(std::move(scan), pageSize, m_options.androidMode));
            // A scan that fits into its first page is finished already; otherwise nextPage hands
            // it over after the last one.
            if (std::optional<PictureScan> finished = m_pager.takeFinished())
                feedThumbnails(std::move(*finished));
            return;
        }
        result.success(scan.toReply(m_options.androidMode));
        feedThumbnails(std::move(scan));
    });
    // The folder names are copied for the worker, which therefore never reads this object's
    // members.
    watcher->setFuture(QtConcurrent::run(scanPictureFolder, m_options.picturesDir, m_cacheDir));
}

void DesktopMediaHost::nextPage(const ChannelValue &arguments, const MethodResult &result)
{
    const ChannelValue *scan = arguments.value(QString::fromLatin1(PluginArgument::kScan));
    const QString *id = scan ? scan->asString() : nullptr;
    // A missing name is treated like an unknown one. The page size is raised to at least 1, since
    // pageSizeOf gives 0 when none is sent.
    std::optional<ChannelValue> page = id ? m_pager.next(*id, std::max(1, pageSizeOf(arguments))) : std::nullopt;
    if (!page) {
        result.error(u"no_such_scan"_qs, u"No scan waits for its next page under this name"_qs);
        return;
    }
    result.success(*page);
    if (std::optional<PictureScan> finished = m_pager.takeFinished())
        feedThumbnails(std::move(*finished));
}

// The thumbnails' paths go out once every page is out: their events name positions in lists
// the module then has whole.
void DesktopMediaHost::feedThumbnails(PictureScan scan)
{
    // Outside Android mode no thumbnails are sent and the scan is dropped here.
    if (m_options.androidMode)
        m_feed->feed(std::move(scan));
}

void DesktopMediaHost::showImageSelection(const MethodResult &result)
{
    // Takes effect with the next scan: a limit of 3 pictures becomes 6.
    if (m_options.access == u"limited")
        m_options.limitedCount *= 2; // the user chose as many pictures again
    result.success();
}

void DesktopMediaHost::takePhoto(const QString &prefix, const MethodResult &result)
{
    if (m_options.cameraPhoto.isEmpty()) {
        result.success(); // no photo taken
        return;
    }
    const QFileInfo source(m_options.cameraPhoto);
    QDir pictures(m_options.picturesDir);
    // An empty folder name would make QDir mean the current directory, so it is refused before
    // mkpath creates the folder.
    if (!source.isFile() || m_options.picturesDir.isEmpty() || !pictures.mkpath(u"."_qs)) {
        result.error(u"camera_failed"_qs, u"The camera photo cannot be read or the pictures folder cannot be made"_qs);
        return;
    }
    const QString suffix = source.suffix().isEmpty() ? u"jpg"_qs : source.suffix().toLower();
    const QString target = freshPhotoPath(pictures, prefix, suffix);
    if (!QFile::copy(source.absoluteFilePath(), target)) {
        result.error(u"camera_failed"_qs, u"The photo could not be saved"_qs);
        return;
    }
    // The time can only be set on an open file, and ReadWrite keeps the content where WriteOnly
    // alone would empty it. If opening fails, the photo is still reported, with the time the copy
    // gave it.
    QFile copy(target);
    if (copy.open(QIODevice::ReadWrite)) // a new photo is the newest picture
        copy.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    result.success(target);
}

} // namespace plivethost
