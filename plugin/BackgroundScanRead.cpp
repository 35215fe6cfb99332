#include "BackgroundScanRead.h"

#include "plugin/ScanImageConversion.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

#include <coroutine>
#include <exception>
#include <memory>

namespace plivet {

namespace {

struct Outcome
{
    std::optional<ScanImageMap> images;
    std::exception_ptr error;
};

// Suspends while a pool thread reads; resumes on the UI thread once the outcome is written.
struct PoolRead
{
    EncodedValue reply;
    std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        QThreadPool::globalInstance()->start([reply = std::move(reply), outcome = outcome, handle] {
            try {
                outcome->images = readScanReply(reply.bytes, reply.offset);
            } catch (...) {
                outcome->error = std::current_exception();
            }
            // The application waits for the pool's jobs before it goes, so it is still there.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
        });
    }
    ScanImageMap await_resume()
    {
        if (outcome->error)
            std::rethrow_exception(outcome->error);
        return std::move(*outcome->images);
    }
};

} // namespace

QCoro::Task<ScanImageMap> readScanReplyInBackground(EncodedValue reply)
{
    // A named awaiter: g++ 12 mishandles the lifetime of temporaries inside co_await.
    PoolRead read{std::move(reply)};
    co_return co_await read;
}

} // namespace plivet
