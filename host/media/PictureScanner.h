#pragma once

#include "channel/ChannelValue.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace plivethost {

struct ScannedPicture
{
    QString file; // absolute path
    qint64 size = 0;
    QDateTime modified;
    QString folder;          // the group it is listed in besides all pictures; empty for none
    qsizetype folderIndex = -1; // its position in that group
};

// The pictures below a folder, newest first, and the groups by folder name in the order of
// their newest picture.
struct PictureScan
{
    QList<ScannedPicture> pictures;
    QStringList folders;

    // The "scan_image_picker" reply: all pictures under "IsVessikAlbumAllImages" first, then
    // one list per folder. Each element is {"path", "size", "realPath"}; in Android mode
    // "path" is "" because the displayable thumbnail comes later.
    [[nodiscard]] plivet::ChannelValue toReply(bool androidMode) const;
    // Only the newest `count` pictures stay (a phone's limited access); folders follow.
    void keepNewest(qsizetype count);
};

// Walks `root` and its subfolders for JPEG, PNG, WebP, GIF and BMP files (by name suffix,
// any case). Hidden entries and `excludedDir` are skipped, symbolic links to folders are not
// followed. An empty `root` has no pictures. Safe to run off the UI thread.
PictureScan scanPictureFolder(const QString &root, const QString &excludedDir = {});

} // namespace plivethost
