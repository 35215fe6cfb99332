/*
 * Walks a folder tree into a list of pictures, sorts it newest first, numbers each picture within
 * its folder group and builds the channel reply. Sorting comes before numbering, so folderIndex is
 * also the picture's position in the group list that toReply builds, and ThumbnailFeed uses it to
 * place late paths. Groups go by the folder's bare name, so two folders of the same name in
 * different places share one group.
 */
#include "host/media/PictureScanner.h"

#include "plugin/ScanImageItem.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace plivethost {

using namespace plivet;

namespace {

bool isPictureFile(const QFileInfo &info)
{
    static const QStringList suffixes{u"jpg"_qs, u"jpeg"_qs, u"png"_qs, u"webp"_qs, u"gif"_qs, u"bmp"_qs};
    return suffixes.contains(info.suffix(), Qt::CaseInsensitive);
}

bool isInside(const QString &path, const QString &dir)
{
    // The added slash keeps siblings out: for "/a/thumbs", the file "/a/thumbs/x.jpg" matches and
    // "/a/thumbs2/x.jpg" does not. An empty `dir` excludes nothing.
    return !dir.isEmpty() && (path == dir || path.startsWith(dir + u'/'));
}

} // namespace

PictureScan scanPictureFolder(const QString &root, const QString &excludedDir)
{
    PictureScan scan;
    if (root.isEmpty()) // no folder given: no pictures (an empty path would mean the working folder)
        return scan;
    // Made absolute because isInside compares plain text with absolute file paths.
    const QString excluded = excludedDir.isEmpty() ? QString() : QFileInfo(excludedDir).absoluteFilePath();
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // The iterator yields folders too, so isFile drops a folder that is named like "trip.png".
        if (!info.isFile() || !isPictureFile(info) || isInside(info.absoluteFilePath(), excluded))
            continue;
        scan.pictures.append({info.absoluteFilePath(), info.size(), info.lastModified(), info.absoluteDir().dirName(), -1});
    }
    // Equal times fall back to the path, which keeps the order the same from scan to scan.
    std::sort(scan.pictures.begin(), scan.pictures.end(), [](const ScannedPicture &a, const ScannedPicture &b) {
        return a.modified != b.modified ? a.modified > b.modified : a.file < b.file;
    });

    QHash<QString, qsizetype> counts;
    for (ScannedPicture &picture : scan.pictures) {
        // Such a picture stays in the full list, but with no folder and folderIndex -1.
        if (picture.folder == kAllImagesKey) { // would collide with the all-pictures list
            picture.folder.clear();
            continue;
        }
        auto count = counts.find(picture.folder);
        if (count == counts.end()) {
            count = counts.insert(picture.folder, 0);
            scan.folders << picture.folder;
        }
        // Pictures from folders A, B, A get the indexes 0, 0, 1, and `folders` becomes A, B.
        picture.folderIndex = (*count)++;
    }
    return scan;
}

void PictureScan::keepNewest(qsizetype count)
{
    if (count >= pictures.size())
        return;
    // Only the tail is cut, so the folderIndex values of the remaining pictures still hold. A
    // negative count empties the list.
    pictures.resize(std::max<qsizetype>(count, 0));
    QStringList kept;
    for (const ScannedPicture &picture : std::as_const(pictures)) {
        if (!picture.folder.isEmpty() && !kept.contains(picture.folder))
            kept << picture.folder;
    }
    // A folder whose pictures were all cut has to go, or toReply would list it with an empty
    // group.
    folders = kept;
}

ChannelValue PictureScan::toReply(bool androidMode) const
{
    const auto element = [androidMode](const ScannedPicture &p) {
        return ChannelValue(ChannelValue::Map{{u"path"_qs, androidMode ? u""_qs : p.file},
                                              {u"size"_qs, std::int64_t(p.size)},
                                              {u"realPath"_qs, p.file}});
    };
    QHash<QString, ChannelValue::List> groups;
    ChannelValue::List all;
    all.reserve(std::size_t(pictures.size()));
    for (const ScannedPicture &p : pictures) {
        all.push_back(element(p));
        if (!p.folder.isEmpty())
            groups[p.folder].push_back(all.back());
    }
    ChannelValue::Map reply;
    reply.reserve(std::size_t(folders.size()) + 1);
    reply.emplace_back(QString(kAllImagesKey), std::move(all));
    for (const QString &folder : folders)
        reply.emplace_back(folder, std::move(groups[folder]));
    return reply;
}

} // namespace plivethost
