// Encode and decode of a large scan reply, and the scan conversion, in pictures per second.
// The reply is what the native side sends for 100,000 pictures in 1,000 folders: the
// all-pictures list plus one list per folder, so every picture is listed twice. Also what it
// costs to keep the reply past its callback: nothing for bytes that own their memory, a copy
// for a host's raw data, beside the scan reading that follows either way.
#include "channel/ChannelCodec.h"
#include "channel/ChannelMessages.h"
#include "channel/OwnedBytes.h"
#include "plugin/ScanImageConversion.h"

#include "bench/support/BenchFigures.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace plivet;

namespace {

constexpr int kPictures = 100000;
constexpr int kFolders = 1000;
constexpr int kRounds = 5;

ChannelValue scanReply()
{
    ChannelValue::List all;
    std::vector<ChannelValue::List> folders(kFolders);
    for (int i = 0; i < kPictures; ++i) {
        const QString file = u"/storage/emulated/0/DCIM/Folder%1/IMG_20240101_%2.jpg"_qs.arg(i % kFolders, 4, 10, QLatin1Char('0'))
                                 .arg(i, 6, 10, QLatin1Char('0'));
        ChannelValue element = ChannelValue::Map{
            {u"path"_qs, file}, {u"size"_qs, std::int64_t(1'000'000 + i)}, {u"realPath"_qs, file}};
        folders[std::size_t(i % kFolders)].push_back(element);
        all.push_back(std::move(element));
    }
    ChannelValue::Map reply;
    reply.emplace_back(u"IsVessikAlbumAllImages"_qs, std::move(all));
    for (int f = 0; f < kFolders; ++f)
        reply.emplace_back(u"Folder%1"_qs.arg(f, 4, 10, QLatin1Char('0')), std::move(folders[std::size_t(f)]));
    return reply;
}

// The median of kRounds runs, in seconds. `prepare` runs untimed before each run and
// `cleanup` after it, so no run pays for freeing what the previous one made.
double measure(const std::function<void()> &work, const std::function<void()> &prepare,
               const std::function<void()> &cleanup)
{
    std::vector<double> seconds;
    for (int round = 0; round < kRounds; ++round) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
        cleanup();
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[kRounds / 2];
}

void report(const char *what, double seconds)
{
    std::printf("%-34s %8.1f ms  %12.0f pictures/s\n", what, seconds * 1e3, kPictures / seconds);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const ReplyEnvelope envelope = ReplyEnvelope::success(scanReply());

    const auto nothing = [] {};
    QByteArray bytes;
    const double encode = measure([&] { bytes = encodeEnvelope(envelope); }, [&] { bytes = {}; }, nothing);
    std::printf("scan reply: %d pictures in %d folders, %lld bytes, median of %d runs\n", kPictures, kFolders,
                qlonglong(bytes.size()), kRounds);

    ChannelValue decoded;
    const double decode = measure([&] { decoded = unwrapEnvelope(bytes); }, nothing, [&] { decoded = {}; });
    decoded = unwrapEnvelope(bytes);

    // The conversion as the plugin runs it: from the decoded reply, which it consumes.
    ChannelValue input;
    ScanImageMap images;
    const double convert = measure([&] { images = toScanImageMap(std::move(input)); }, [&] { input = decoded; },
                                   [&] { images = {}, input = {}; });
    // From the bytes to the items, freeing the decoded reply on the way.
    const double decodeAndConvert = measure([&] { images = toScanImageMap(unwrapEnvelope(bytes)); }, nothing,
                                            [&] { images = {}; });
    images = toScanImageMap(unwrapEnvelope(bytes));
    if (images.size() != kFolders + 1 || images.begin()->items.size() != kPictures)
        return 1;

    // What the reply callback keeps, from the bytes a host hands over, then the scan reading.
    const QByteArray raw = QByteArray::fromRawData(bytes.constData(), bytes.size());
    QByteArray kept;
    const double keepOwned = measure([&] { kept = ownedBytes(bytes); }, nothing, [&] { kept = {}; });
    const double keepRaw = measure([&] { kept = ownedBytes(raw); }, nothing, [&] { kept = {}; });
    const double read = measure([&] { images = readScanReply(bytes, 1); }, nothing, [&] { images = {}; });

    report("encode", encode);
    report("decode", decode);
    report("conversion (decoded value -> items)", convert);
    report("decode + conversion (bytes -> items)", decodeAndConvert);
    plivetbench::reportAtMost("channel scan conversion / bare decode", convert / decode, 3, "x");
    std::printf("(decode + conversion) / bare decode: %.2f\n", decodeAndConvert / decode);
    report("keep reply: owned bytes (shared)", keepOwned);
    report("keep reply: raw data (copied)", keepRaw);
    report("scan reading (bytes -> checked result)", read);
    std::printf("raw copy / scan reading:             %.3f\n", keepRaw / read);
    return 0;
}
