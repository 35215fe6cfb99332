#include "plugin/BackgroundScanRead.h"

#include "plugin/ScanPageReading.h"

#include "common/async/Errors.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace plivet {

namespace {

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
// The pool's queue is guarded by a lock that ThreadSanitizer cannot see in a Qt built without
// it: these tell it that what the UI thread wrote before starting a job is visible to the job.
char poolStartTag;
void publishToPool() { __tsan_release(&poolStartTag); }
void receiveFromUiThread() { __tsan_acquire(&poolStartTag); }
#else
void publishToPool() {}
void receiveFromUiThread() {}
#endif

class ReadHandOff;

// Guards every read's `receiver`. The pool thread also makes and posts the hand-off call under
// it, and the UI thread takes it before it reads that call: Qt's event queue orders the two as
// well, but with a lock a thread checker can follow.
std::mutex handOffMutex;

// What the pool thread and the UI thread share. The pool thread writes the outcome before it
// posts the hand-off, and reads `receiver` only under handOffMutex.
struct SharedRead
{
    std::optional<ScanAnswer> answer;
    std::exception_ptr error;
    ReadHandOff *receiver = nullptr; // guarded by handOffMutex; null once the receiver is going away
    bool abandoned = false;          // UI thread only
};

// The waiting coroutine's receiver on the UI thread, made there when the read starts. The
// pool thread posts the resume to it; it is a child of the application object, so when the
// application goes away before the resume is delivered (its event loop has ended) the receiver
// resumes the coroutine itself, with a failure nobody will see, so that every frame of the
// chain ends and frees what it holds.
class ReadHandOff : public QObject
{
public:
    ReadHandOff(std::coroutine_handle<> handle, std::shared_ptr<SharedRead> shared)
        : QObject(QCoreApplication::instance()), m_handle(handle), m_shared(std::move(shared))
    {
        m_shared->receiver = this; // before the pool job starts: starting it publishes this
    }

    ~ReadHandOff() override
    {
        {
            // Waits for a pool thread that is posting to this object right now.
            const std::lock_guard lock(handOffMutex);
            m_shared->receiver = nullptr;
        }
        if (!m_resumed) {
            m_shared->abandoned = true;
            resume();
        }
    }

    // The pool thread's part: post the resume while the receiver is still there.
    static void post(const std::shared_ptr<SharedRead> &shared)
    {
        const std::lock_guard lock(handOffMutex);
        if (ReadHandOff *receiver = shared->receiver) {
            QMetaObject::invokeMethod(
                receiver,
                [receiver] {
                    { const std::lock_guard lock(handOffMutex); } // before `receiver` is read
                    receiver->handOver();
                },
                Qt::QueuedConnection);
        }
    }

private:
    void handOver()
    {
        deleteLater(); // not while its own event is being delivered
        resume();
    }

    void resume()
    {
        m_resumed = true;
        m_handle.resume();
    }

    std::coroutine_handle<> m_handle;
    std::shared_ptr<SharedRead> m_shared;
    bool m_resumed = false;
};

// Suspends while a pool thread reads; resumes on the UI thread once the outcome is written.
struct PoolRead
{
    EncodedValue reply;
    ScanKeyLookup lookup;
    std::shared_ptr<SharedRead> shared = std::make_shared<SharedRead>();

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        new ReadHandOff(handle, shared); // owned by the application object until it resumes
        std::function<void()> job = [reply = std::move(reply), lookup = std::move(lookup), shared = shared] {
            receiveFromUiThread();
            try {
                shared->answer = readScanAnswer(reply.bytes, reply.offset, lookup);
            } catch (...) {
                shared->error = std::current_exception();
            }
            ReadHandOff::post(shared);
        };
        publishToPool();
        QThreadPool::globalInstance()->start(std::move(job));
    }
    ScanAnswer await_resume()
    {
        if (shared->abandoned)
            throw StateError(u"The application went away while the scan reply was being read"_qs);
        if (shared->error)
            std::rethrow_exception(shared->error);
        return std::move(*shared->answer);
    }
};

} // namespace

QCoro::Task<ScanAnswer> readScanAnswerInBackground(EncodedValue reply, ScanKeyLookup lookup)
{
    // A named awaiter: g++ 12 mishandles the lifetime of temporaries inside co_await.
    PoolRead read{std::move(reply), std::move(lookup)};
    co_return co_await read;
}

} // namespace plivet
