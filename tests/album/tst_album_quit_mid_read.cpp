// An album page is closed and the application quits while the scan reply is still being read
// off the UI thread. The read must end with the application: no coroutine frame, no share of
// the reply's bytes and no object of the module may outlive it (the sanitizer build's leak check
// sees the frames; every build sees the reply's bytes), and nothing freed may be touched.
//
// The application object has to go away inside the test, so this is a program of its own,
// not a Qt Test class.
#include "album/page/AlbumModel.h"
#include "channel/ChannelMessages.h"
#include "channel/InProcessMessenger.h"
#include "plugin/VessikPlivetPlugin.h"

#include <QGuiApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <cstdio>

using namespace plivet;

namespace {

QSemaphore applicationGoing;

QByteArray scanReply()
{
    ChannelValue::List pictures;
    for (int i = 0; i < 2000; ++i) {
        const QString path = u"/pictures/%1.jpg"_qs.arg(i);
        pictures.push_back(ChannelValue::Map{{u"path"_qs, path}, {u"size"_qs, std::int64_t(1000)}, {u"realPath"_qs, path}});
    }
    return encodeEnvelope(ReplyEnvelope::success(ChannelValue::Map{{QString(kAllImagesKey), pictures}}));
}

} // namespace

int main(int argc, char **argv)
{
    QByteArray reply = scanReply();
    bool answered = false;
    {
        QGuiApplication app(argc, argv);

        // The pool's only thread stays busy until the application object is being destroyed
        // (its event loop is over by then), so the scan reply is read while it goes away.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        qAddPostRoutine([] { applicationGoing.release(); });
        QThreadPool::globalInstance()->start([] {
            applicationGoing.acquire();
            QThread::msleep(100);
        });

        InProcessMessenger link;
        link.hostSide().setMessageHandler(QString::fromLatin1(VessikPlivetPlugin::kChannelName),
                                          [&](const QByteArray &, const BinaryMessenger::ReplyCallback &answer) {
                                              answer(reply);
                                              answered = true;
                                          });
        BinaryMessenger::setDefaultMessenger(&link.moduleSide());

        auto *album = new AlbumModel(true, 9, std::nullopt);
        album->initScanImages(nullptr);
        while (!answered)
            QCoreApplication::processEvents();
        for (int turn = 0; turn < 5; ++turn) // the reply reaches the module, which starts reading it
            QCoreApplication::processEvents();

        album->dispose(); // the page is closed ...
        delete album;
        BinaryMessenger::setDefaultMessenger(nullptr);
    } // ... and the application quits with the read still waiting for the pool

    if (!answered) {
        std::fprintf(stderr, "FAIL: the scan was never answered\n");
        return 1;
    }
    if (!reply.isDetached()) {
        std::fprintf(stderr, "FAIL: the scan reply is still held after the application went away\n");
        return 1;
    }
    std::printf("PASS: the read ended with the application\n");
    return 0;
}
