// The HTTP wrapper's overhead: NetUtil.get of a 1 kB and a 1 MB JSON answer against a bare
// QNetworkAccessManager GET of the same answers from the same server on 127.0.0.1, in the
// same run, one request at a time and taking turns, the HTTP log switched off.
//   bench_net [REQUESTS]     (200 of each kind and size unless given)

#include "bench/support/BenchConsole.h"
#include "bench/support/BenchFigures.h"
#include "bench/net/LoopbackServer.h"

#include "common/net/NetUtil.h"

#include <plivet/ApiSettings.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotask.h>

#include <cstdio>
#include <functional>
#include <numeric>

using namespace plivetbench;

namespace {

constexpr double kTargetFactor = 1.1;
constexpr int kWarmUp = 10;

// An API envelope of exactly `size` bytes: a list of message-like rows, padded in the last one.
QByteArray envelopeOfSize(qsizetype size)
{
    const QByteArray head = R"({"error":0,"message":"ok","data":[)";
    const QByteArray tail = "]}";
    QByteArray rows;
    for (int i = 0;; ++i) {
        const QByteArray row = R"({"id":)" + QByteArray::number(i) + R"(,"title":"消息标题","read":false,"text":")";
        const QByteArray rowEnd = R"("})";
        const qsizetype room = size - head.size() - tail.size() - rows.size() - (i ? 1 : 0) - row.size() - rowEnd.size();
        if (room < 0)
            break;
        if (i)
            rows += ',';
        const qsizetype fill = std::min<qsizetype>(room, room > 200 ? 40 : room);
        rows += row + QByteArray(fill, 'x') + rowEnd;
        if (fill == room)
            break;
    }
    QByteArray body = head + rows + tail;
    body.insert(head.size(), QByteArray(size - body.size(), ' ')); // never more than a few bytes
    return body;
}

QCoro::Task<qsizetype> bareGet(QNetworkAccessManager &manager, QUrl url)
{
    QNetworkReply *reply = manager.get(QNetworkRequest(url));
    co_await reply;
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    co_return body.size();
}

QCoro::Task<qsizetype> netUtilGet(QString path)
{
    const plivet::HttpResponse response = co_await plivet::NetUtil::instance().get(std::move(path));
    co_return response.body.size();
}

// One request's time in milliseconds; its freed reply is collected outside the time.
double timed(const std::function<QCoro::Task<qsizetype>()> &request, qsizetype expectedSize)
{
    QElapsedTimer clock;
    clock.start();
    const qsizetype size = QCoro::waitFor(request());
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (size < expectedSize / 2) // the wrapper counts characters, and some take three bytes
        qFatal("short answer: %lld", qlonglong(size));
    return ms;
}

bool compare(const char *label, const QByteArray &path, qsizetype bytes, int requests, QNetworkAccessManager &manager)
{
    const QUrl url(plivet::ApiSettings::baseAddress() + QString::fromLatin1(path));
    const QString relative = QString::fromLatin1(path.mid(1));
    const auto bare = [&] { return bareGet(manager, url); };
    const auto wrapped = [&] { return netUtilGet(relative); };
    for (int i = 0; i < kWarmUp; ++i)
        timed(bare, bytes), timed(wrapped, bytes);

    QList<double> bareTimes;
    QList<double> wrappedTimes;
    // The kinds take turns request by request, so both meet the same moments of a busy machine.
    for (int i = 0; i < requests; ++i) {
        bareTimes << timed(bare, bytes);
        wrappedTimes << timed(wrapped, bytes);
    }
    const auto mean = [](const QList<double> &values) {
        return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
    };
    std::printf("%s: bare QNetworkAccessManager median %.3f ms (mean %.3f), NetUtil.get median %.3f ms (mean %.3f)\n",
                label, median(bareTimes), mean(bareTimes), median(wrappedTimes), mean(wrappedTimes));
    std::printf("%s: mean NetUtil.get / mean bare %.3fx\n", label, mean(wrappedTimes) / mean(bareTimes));
    const QByteArray what = QByteArray("NetUtil.get / bare QNAM, ") + label + " (medians)";
    return reportAtMost(what.constData(), median(wrappedTimes) / median(bareTimes), kTargetFactor, "x");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const ConsoleLog console("bench_net");
    const int requests = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    constexpr qsizetype kSmall = 1024;
    constexpr qsizetype kLarge = 1024 * 1024;

    LoopbackServer server({{"/small", envelopeOfSize(kSmall)}, {"/large", envelopeOfSize(kLarge)}});
    if (!server.port()) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    plivet::ApiSettings::setDebug(false);
    plivet::ApiSettings::setBaseAddress(u"http://127.0.0.1:%1"_qs.arg(server.port()));
    plivet::NetUtil::instance();
    QNetworkAccessManager manager;

    std::printf("HTTP over loopback, %d sequential requests of each kind and size\n", requests);
    const bool small = compare("1 kB", "/small", kSmall, requests, manager);
    const bool large = compare("1 MB", "/large", kLarge, requests, manager);
    std::printf("HTTP targets: %s\n", small && large ? "all met" : "some missed");
    return 0;
}
