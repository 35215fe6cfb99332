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

namespace plivethost {

using namespace plivet;

namespace {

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
    const QString stem = prefix + u'_' + QDateTime::currentDateTime().toString(u"yyyyMMdd_HHmmss_zzz"_qs);
    QString name = stem + u'.' + suffix;
    for (int n = 1; dir.exists(name); ++n)
        name = u"%1_%2.%3"_qs.arg(stem).arg(n).arg(suffix);
    return dir.absoluteFilePath(name);
}

} // namespace

DesktopMediaHost::DesktopMediaHost(BinaryMessenger &messenger, Options options, QObject *parent)
    : QObject(parent), m_messenger(messenger), m_options(std::move(options))
{
    if (m_options.thumbnailCacheDir.isEmpty()) {
        m_ownCache = std::make_unique<QTemporaryDir>();
        m_cacheDir = m_ownCache->path();
    } else {
        QDir().mkpath(m_options.thumbnailCacheDir);
        m_cacheDir = QFileInfo(m_options.thumbnailCacheDir).absoluteFilePath();
    }
    m_feed = new ThumbnailFeed(m_cacheDir, m_options.pacing, this);

    methodChannel(m_messenger).setMethodCallHandler([this](const MethodCall &call, const MethodResult &result) {
        onCall(call, result);
    });
    eventChannel(m_messenger).setStreamHandler({[this](const ChannelValue &, const EventSink &sink) { m_feed->setSink(sink); },
                                                [this](const ChannelValue &) { m_feed->setSink(std::nullopt); }});
}

DesktopMediaHost::~DesktopMediaHost()
{
    methodChannel(m_messenger).setMethodCallHandler({});
    eventChannel(m_messenger).setStreamHandler({});
}

void DesktopMediaHost::onCall(const MethodCall &call, const MethodResult &result)
{
    if (call.method == QLatin1StringView(PluginMethod::kScanImagePicker))
        scan(result);
    else if (call.method == QLatin1StringView(PluginMethod::kNativeCamera))
        takePhoto(u"IMG"_qs, result);
    else if (call.method == QLatin1StringView(PluginMethod::kAiCamera))
        takePhoto(u"AI"_qs, result);
    else
        result.notImplemented();
}

void DesktopMediaHost::scan(const MethodResult &result)
{
    auto *watcher = new QFutureWatcher<PictureScan>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, result] {
        watcher->deleteLater();
        PictureScan scan = watcher->result();
        result.success(scan.toReply(m_options.androidMode));
        if (m_options.androidMode)
            m_feed->feed(std::move(scan));
    });
    watcher->setFuture(QtConcurrent::run(scanPictureFolder, m_options.picturesDir, m_cacheDir));
}

void DesktopMediaHost::takePhoto(const QString &prefix, const MethodResult &result)
{
    if (m_options.cameraPhoto.isEmpty()) {
        result.success(); // no photo taken
        return;
    }
    const QFileInfo source(m_options.cameraPhoto);
    QDir pictures(m_options.picturesDir);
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
    QFile copy(target);
    if (copy.open(QIODevice::ReadWrite)) // a new photo is the newest picture
        copy.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    result.success(target);
}

} // namespace plivethost
