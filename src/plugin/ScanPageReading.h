#pragma once

#include "plugin/ScanImageItem.h"

#include "channel/ChannelValue.h"

#include <QByteArray>
#include <QString>

namespace plivet {

// What the native side answers to a scan request or to a request for the next page: the whole
// list at once (an older native half), or one page of a scan that it sends in parts.
struct ScanAnswer
{
    // The whole list, or the page's pictures: all of them under "IsVessikAlbumAllImages" and
    // each under its folder, folders in the order their first picture comes.
    ScanImageMap images;
    bool paged = false;
    bool more = false; // a later page follows; ask for it with `scan`
    QString scan;
};

// Reads either answer (see readScanReply for the whole list). A page is a map whose one entry
// "scanPage" holds a map: "pictures" (a list of picture maps, each with "path", "size",
// "realPath" and "dir", its folder), "more" (a boolean, absent = false) and "scan" (a text,
// needed when more follows). A picture of a page without "realPath" has its "path" as
// realPath. Throws FormatException or TypeError as readScanReply does; runs on any thread.
ScanAnswer readScanAnswer(const QByteArray &bytes, qsizetype offset = 0);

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
