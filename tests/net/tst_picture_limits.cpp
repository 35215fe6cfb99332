#include "tests/net/RawAnswerServer.h"
#include "tests/support/TestSupport.h"
#include "common/net/pictures/DiskCacheNetworkFactory.h"

#include <QAbstractNetworkCache>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTest>

using namespace plivet;
using namespace std::chrono_literals;
using test::RawAnswerServer;

// The picture views' network access ends a picture that is too large or too slow, and keeps
// one within the limits (in its disk cache too).
class TestPictureLimits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesAreBounded_data()
    {
        QTest::addColumn<qint64>("declared"); // -1: none
        QTest::addColumn<qint64>("bodyBytes");
        QTest::addColumn<int>("trickleMs");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("declared above the limit") << 1024LL * 1024 * 1024 << 1024LL << 0 << false;
        QTest::newRow("undeclared, growing past the limit") << -1LL << 256LL * 1024 * 1024 << 0 << false;
        QTest::newRow("trickling past the deadline") << 1000LL << 1000LL << 50 << false;
        QTest::newRow("within the limits") << 60000LL << 60000LL << 0 << true;
    }
    void picturesAreBounded()
    {
        QFETCH(qint64, declared);
        QFETCH(qint64, bodyBytes);
        QFETCH(int, trickleMs);
        QFETCH(bool, accepted);
        constexpr qint64 limit = 64 * 1024;
        RawAnswerServer server({.declaredLength = declared,
                                .bodyBytes = bodyBytes,
                                .trickleMs = trickleMs,
                                .extraHeaders = "Cache-Control: max-age=86400\r\n"});
        QTemporaryDir cacheDirectory;
        DiskCacheNetworkFactory factory(cacheDirectory.path(), {.maxBytes = limit, .deadline = 700ms});
        std::unique_ptr<QNetworkAccessManager> manager(factory.create(nullptr));
        const QUrl url(server.baseUrl() + u"avatars/1.png"_qs);
        QElapsedTimer clock;
        clock.start();

        QNetworkReply *reply = manager->get(QNetworkRequest(url));
        QVERIFY(test::waitUntil([&] { return reply->isFinished(); }, 10000));

        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        if (accepted) {
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            QCOMPARE(reply->readAll().size(), bodyBytes);
            QVERIFY(manager->cache()->metaData(url).isValid());
        } else {
            QCOMPARE(reply->error(), QNetworkReply::OperationCanceledError);
            // The abort comes a turn after the progress report, while the network thread goes on
            // reading into the socket buffers: how far it gets depends on the machine's load. What
            // must not happen is the whole answer (256 MiB in the growing case) being taken in.
            QVERIFY2(server.bodyBytesWritten() < limit + 64 * 1024 * 1024,
                     qPrintable(QString::number(server.bodyBytesWritten())));
            QVERIFY(!manager->cache()->metaData(url).isValid());
        }
        reply->deleteLater();
    }
};

QTEST_GUILESS_MAIN(TestPictureLimits)
#include "tst_picture_limits.moc"
