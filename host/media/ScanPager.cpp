/*
 * Cuts a finished scan into pages and holds each unfinished scan under its own id. Both start and
 * next go through page, which moves the scan's `sent` mark, so the page size may change between
 * calls. The page that reaches the end moves the scan to m_finished, where takeFinished can
 * collect it once.
 */
#include "host/media/ScanPager.h"

#include "plugin/ScanPageReading.h"

#include <algorithm>
#include <utility>

namespace plivethost {

using namespace plivet;

namespace {

constexpr int kWaitingScans = 4; // older unfinished scans are dropped: their pages never come

} // namespace

ChannelValue ScanPager::start(PictureScan scan, int pageSize, bool androidMode)
{
    // Ids count up and are not reused, so a late request for a dropped scan finds nothing instead
    // of another scan's pictures.
    const QString id = u"scan-%1"_qs.arg(++m_started);
    if (m_pending.size() >= kWaitingScans) {
        // The hash has no order of its own, so the start number decides: with scans 1 to 4
        // waiting, starting the fifth drops scan-1.
        const auto oldest = std::min_element(m_pending.begin(), m_pending.end(),
                                             [](const Pending &a, const Pending &b) { return a.order < b.order; });
        m_pending.erase(oldest);
    }
    Pending &pending = m_pending[id];
    pending = {std::move(scan), 0, androidMode, m_started};
    return page(id, pending, pageSize);
}

std::optional<ChannelValue> ScanPager::next(const QString &id, int pageSize)
{
    const auto found = m_pending.find(id);
    if (found == m_pending.end())
        return std::nullopt;
    return page(id, *found, pageSize);
}

std::optional<PictureScan> ScanPager::takeFinished()
{
    // The exchange empties the member; a plain move would leave the optional holding a hollow
    // scan.
    return std::exchange(m_finished, std::nullopt);
}

ChannelValue ScanPager::page(const QString &id, Pending &pending, int pageSize)
{
    const QList<ScannedPicture> &pictures = pending.scan.pictures;
    const qsizetype from = pending.sent;
    // At least one picture goes out per page, so a size of 0 still makes progress. 50 pictures at
    // 20 per page go out as 0-19, 20-39 and 40-49.
    const qsizetype to = std::min(pictures.size(), from + qsizetype(std::max(1, pageSize)));
    ChannelValue::List list;
    list.reserve(std::size_t(to - from));
    for (qsizetype i = from; i < to; ++i) {
        const ScannedPicture &p = pictures[i];
        ChannelValue::Map fields{{u"path"_qs, pending.androidMode ? u""_qs : p.file}, {u"size"_qs, std::int64_t(p.size)}};
        if (pending.androidMode)
            fields.emplace_back(u"realPath"_qs, p.file);
        if (!p.folder.isEmpty())
            fields.emplace_back(QString::fromLatin1(ScanPageKey::kDir), p.folder);
        list.emplace_back(std::move(fields));
    }
    pending.sent = to;
    const bool more = to < pictures.size();
    ChannelValue::Map body{{QString::fromLatin1(ScanPageKey::kScan), id},
                           {QString::fromLatin1(ScanPageKey::kPictures), std::move(list)},
                           {QString::fromLatin1(ScanPageKey::kMore), more}};
    if (!more) {
        m_finished = std::move(pending.scan);
        // This destroys `pending`, and `pictures` refers into it, so neither may be used from here
        // on.
        m_pending.remove(id);
    }
    return ChannelValue::Map{{QString::fromLatin1(ScanPageKey::kPage), std::move(body)}};
}

} // namespace plivethost
