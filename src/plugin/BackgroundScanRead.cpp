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

namespace plivet {

namespace {

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
// The two hand-overs between the threads go through locks that ThreadSanitizer cannot see in a
// Qt built without it (the pool's queue, the event queue): these tell it that what one thread
// wrote before a hand-over is visible to the other after it.
void handingOver(void *what) { __tsan_release(what); }
void takingOver(void *what) { __tsan_acquire(what); }
#else
void handingOver(void *) {}
void takingOver(void *) {}
#endif
// What the job start is announced on: a fixed address, since the job cannot read anything of
// its own (its captures included) before it has taken the hand-over.
char jobStart;

// What the pool thread and the UI thread share: the pool thread writes the outcome before it
// posts the hand-off; the UI thread reads it after the hand-off arrived.
struct SharedRead
{
    std::optional<ScanAnswer> answer;
    std::exception_ptr error;
    bool abandoned = false; // UI thread only
};

// The waiting coroutine's receiver on the UI thread, made there when the read starts. The
// pool thread posts the resume to it; it is a child of the application object, so when the
// application goes away before the resume is delivered (its event loop has ended) the receiver
// resumes the coroutine itself, with a failure nobody will see, so that every frame of the
// chain ends and frees what it holds.
//
// The pool thread may post to it without a check: it goes away only after the hand-off arrived
// (handOver) or with the application's children, and ~QCoreApplication waits for the global
// pool's jobs (QThreadPool::waitForDone) before QObject's destructor deletes the children.
class ReadHandOff : public QObject
{
public:
    ReadHandOff(std::coroutine_handle<> handle, std::shared_ptr<SharedRead> shared)
        : QObject(QCoreApplication::instance()), m_handle(handle), m_shared(std::move(shared))
    {
    }

    ~ReadHandOff() override
    {
        if (!m_resumed) {
            m_shared->abandoned = true;
            resume();
        }
    }

    // The pool thread's part, once the outcome is written.
    void post()
    {
        handingOver(m_shared.get());
        QMetaObject::invokeMethod(this, &ReadHandOff::handOver, Qt::QueuedConnection);
    }

private:
    void handOver()
    {
        takingOver(m_shared.get());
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
        // Owned by the application object until it resumes.
        auto *receiver = new ReadHandOff(handle, shared);
        std::function<void()> job = [reply = std::move(reply), lookup = std::move(lookup), shared = shared, receiver] {
            takingOver(&jobStart);
            try {
                shared->answer = readScanAnswer(reply.bytes, reply.offset, lookup);
            } catch (...) {
                shared->error = std::current_exception();
            }
            receiver->post();
        };
        handingOver(&jobStart);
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
