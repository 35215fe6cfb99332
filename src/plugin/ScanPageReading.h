#pragma once

#include "plugin/ScanImageItem.h"

#include "channel/ChannelValue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace plivet {

// What the native side answers to a scan request or to a request for the next page: the whole
// list at once (an older native half), or one page of a scan that it sends in parts.
// Selection keys to look for among all pictures while an answer is read off the UI thread, so
// that a scan again can tell which chosen pictures are still there without a walk of the list.
struct ScanKeyLookup
{
    QStringList keys;
    bool byRealPath = false; // a picture's key is its realPath (Android), else its path
};

struct ScanAnswer
{
    // The whole list, or the page's pictures: all of them under "IsVessikAlbumAllImages" and
    // each under its folder, folders in the order their first picture comes.
    ScanImageMap images;
    bool paged = false;
    bool more = false; // a later page follows; ask for it with `scan`
    QString scan;
    QStringList foundKeys; // the lookup's keys that these pictures have
};

// Reads either answer (see readScanReply for the whole list). A page is a map whose one entry
// "scanPage" holds a map: "pictures" (a list of picture maps, each with "path", "size",
// "realPath" and "dir", its folder), "more" (a boolean, absent = false) and "scan" (a text,
// needed when more follows). A picture of a page without "realPath" has its "path" as
// realPath. Throws FormatException or TypeError as readScanReply does; runs on any thread.
// With `lookup`, the answer names which of its keys the pictures have.
ScanAnswer readScanAnswer(const QByteArray &bytes, qsizetype offset = 0, const ScanKeyLookup &lookup = {});

// The same for a reply that is already a value.
ScanAnswer toScanAnswer(const ChannelValue &reply);

namespace ScanPageKey {
inline constexpr auto kPage = "scanPage";
inline constexpr auto kPictures = "pictures";
inline constexpr auto kMore = "more";
inline constexpr auto kScan = "scan";
inline constexpr auto kDir = "dir";
} // namespace ScanPageKey

} // namespace plivet
