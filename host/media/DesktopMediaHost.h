#pragma once

#include "host/media/ScanPager.h"
#include "host/media/ThumbnailFeed.h"

#include <plivet/BinaryMessenger.h>
#include "channel/MethodChannel.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace plivethost {

// The native half of the media plugin for the desktop host: answers the plugin's method
// channel and serves its event channel on the host's side of a messenger.
//
// "scan_image_picker": the pictures below `picturesDir`, newest first, grouped by folder name
// (the scan runs off the UI thread). "native_camera" / "ai_camera": a copy of `cameraPhoto`
// saved under a new name in `picturesDir`, or null when no photo is configured. With
// `androidMode` the scan reply has empty "path" values and the thumbnails' paths follow as
// events (see ThumbnailFeed for the pacing).
//
// A scan request with "pageSize" is answered in pages (see ScanPager), the later ones on
// "scan_image_page". The access state is served on the access channel: "full", or as a phone
// whose user allowed only some pictures ("limited": the newest `limitedCount` pictures, and
// "show_image_selection" lets the user add as many again) or none ("denied": scans fail with
// "permission_denied"; "open_app_settings" answers, there being no settings to open).
class DesktopMediaHost : public QObject
{
public:
    struct Options
    {
        QString picturesDir;
        bool androidMode = false;
        QString cameraPhoto;
        QString thumbnailCacheDir; // empty: a temporary folder that lives as long as the host
        ThumbnailFeed::Pacing pacing = {};
        QString access = u"full"_qs; // "full", "limited" or "denied"
        int limitedCount = 6;
    };

    DesktopMediaHost(plivet::BinaryMessenger &messenger, Options options, QObject *parent = nullptr);
    // Removes its handlers from the messenger.
    ~DesktopMediaHost() override;

    [[nodiscard]] const Options &options() const { return m_options; }
    [[nodiscard]] QString thumbnailCacheDir() const { return m_cacheDir; }

private:
    void onCall(const plivet::MethodCall &call, const plivet::MethodResult &result);
    void scan(const plivet::ChannelValue &arguments, const plivet::MethodResult &result);
    void nextPage(const plivet::ChannelValue &arguments, const plivet::MethodResult &result);
    void showImageSelection(const plivet::MethodResult &result);
    void feedThumbnails(PictureScan scan);
    void takePhoto(const QString &prefix, const plivet::MethodResult &result);

    plivet::BinaryMessenger &m_messenger;
    Options m_options;
    std::unique_ptr<QTemporaryDir> m_ownCache;
    QString m_cacheDir;
    ThumbnailFeed *m_feed;
    ScanPager m_pager;
    std::optional<plivet::EventSink> m_accessSink;
};

} // namespace plivethost
