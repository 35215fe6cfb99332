/*
 * Carries values, errors and an end mark from a producer to one listener through a queue in a
 * shared StreamCore. StreamController feeds the core and Stream reads from it. Adding or closing
 * queues an event and asks for a drain, which the application's event loop runs later; listening
 * asks for one too, so events queued earlier get delivered. map chains a second core behind the
 * first, and oneShot feeds a core from a coroutine. The state has no locks, so calls belong on the
 * application object's thread.
 */
#pragma once

#include "common/async/Errors.h"
#include "common/async/Unhandled.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace plivet {

// A listener's handle. cancel() stops delivery at once and drops what is still buffered.
class Subscription
{
public:
    Subscription() = default;
    // The function sits behind a shared_ptr so that copies of a handle share one cancellation:
    // cancelling through one makes the others invalid too.
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::make_shared<std::function<void()>>(std::move(cancel))) {}
    void cancel()
    {
        if (m_cancel && *m_cancel) {
            // Emptied before the call, so a second or nested cancel() finds nothing to run.
            auto f = std::exchange(*m_cancel, {});
            f();
        }
    }
    [[nodiscard]] bool isValid() const { return m_cancel && *m_cancel; }

private:
    std::shared_ptr<std::function<void()>> m_cancel;
};

namespace detail {

// The channel behind both ends. It must be owned by a shared_ptr, because listen() and schedule()
// call shared_from_this().
template<class T>
class StreamCore : public std::enable_shared_from_this<StreamCore<T>>
{
public:
    struct Event
    {
        enum class Kind { Value, Error, Done } kind;
        std::optional<T> value;
        std::exception_ptr error;
    };

    // Each hook runs at most once, since it is moved out before the call. onListen has to be set
    // before listen(), the only place that looks at it.
    std::function<void()> onListen;
    std::function<void()> onCancel;

    void add(T value)
    {
        if (m_closed)
            throw StateError(u"Cannot add new events after calling close"_qs);
        m_pending.push_back({Event::Kind::Value, std::move(value), {}});
        schedule();
    }
    void addError(std::exception_ptr error)
    {
        if (m_closed)
            throw StateError(u"Cannot add new events after calling close"_qs);
        m_pending.push_back({Event::Kind::Error, std::nullopt, std::move(error)});
        schedule();
    }
    void close()
    {
        if (m_closed)
            return;
        m_closed = true;
        // The end is queued like a value, so events added before it reach the listener first.
        m_pending.push_back({Event::Kind::Done, std::nullopt, {}});
        schedule();
    }
    [[nodiscard]] bool isClosed() const { return m_closed; }
    [[nodiscard]] bool hasListener() const { return m_listened && !m_cancelled; }

    Subscription listen(std::function<void(T)> onValue, std::function<void(std::exception_ptr)> onError,
                        std::function<void()> onDone, QObject *context)
    {
        if (m_listened)
            throw StateError(u"Stream has already been listened to."_qs);
        // Set before the hook runs, so that events the hook adds can already be scheduled.
        m_listened = true;
        m_onValue = std::move(onValue);
        m_onError = std::move(onError);
        m_onDone = std::move(onDone);
        m_context = context;
        m_hasContext = context != nullptr;
        if (auto hook = std::exchange(onListen, {}))
            hook();
        schedule();
        // The handle holds the core weakly: keeping a Subscription does not keep the channel
        // alive, and cancelling after the core is gone has no effect.
        std::weak_ptr<StreamCore> weak = this->shared_from_this();
        return Subscription([weak] {
            if (auto core = weak.lock())
                core->cancel();
        });
    }

private:
    void cancel()
    {
        if (m_cancelled)
            return;
        m_cancelled = true;
        m_pending.clear();
        m_onValue = {};
        m_onError = {};
        m_onDone = {};
        if (auto hook = std::exchange(onCancel, {}))
            hook();
    }

    // Delivery happens on a later turn of the event loop, never inside add().
    void schedule()
    {
        // One posted drain serves a whole burst: three add() calls in a row queue three events but
        // post once, as m_scheduled stays set until drain() starts.
        if (!m_listened || m_cancelled || m_scheduled || m_pending.empty())
            return;
        m_scheduled = true;
        // The captured self keeps the core alive until the posted call has run.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self = this->shared_from_this()] { self->drain(); }, Qt::QueuedConnection);
    }

    void drain()
    {
        // Cleared first, so an event added by a handler can post another drain. If this loop
        // delivers that event itself, the later drain finds an empty queue.
        m_scheduled = false;
        while (!m_pending.empty() && !m_cancelled) {
            if (m_hasContext && !m_context) { // the receiver is gone: drop everything
                m_pending.clear();
                return;
            }
            // Taken off the queue before the handler runs, because the handler may cancel and so
            // clear the queue.
            Event event = std::move(m_pending.front());
            m_pending.pop_front();
            switch (event.kind) {
            case Event::Kind::Value:
                if (m_onValue)
                    m_onValue(std::move(*event.value));
                break;
            case Event::Kind::Error:
                if (m_onError)
                    m_onError(event.error);
                break;
            case Event::Kind::Done:
                if (auto done = std::exchange(m_onDone, {}))
                    done();
                // Letting go of the handlers frees what they captured, and without onCancel a
                // later cancel() no longer calls back to the producer.
                m_onValue = {};
                m_onError = {};
                onCancel = {};
                break;
            }
        }
    }

    std::deque<Event> m_pending;
    std::function<void(T)> m_onValue;
    std::function<void(std::exception_ptr)> m_onError;
    std::function<void()> m_onDone;
    QPointer<QObject> m_context;
    // Tells a listener without a context from one whose context was destroyed; m_context is null
    // in both cases.
    bool m_hasContext = false;
    bool m_listened = false;
    bool m_cancelled = false;
    bool m_closed = false;
    bool m_scheduled = false;
};

} // namespace detail

template<class T>
class Stream;

// Single-subscription controller: buffers until its one listener subscribes, delivers on a
// later turn of the event loop, refuses a second listener and events after close with a
// StateError. Copies share the same channel.
template<class T>
class StreamController
{
public:
    StreamController() : m_core(std::make_shared<detail::StreamCore<T>>()) {}
    StreamController(std::function<void()> onListen, std::function<void()> onCancel) : StreamController()
    {
        m_core->onListen = std::move(onListen);
        m_core->onCancel = std::move(onCancel);
    }

    [[nodiscard]] Stream<T> stream() const { return Stream<T>(m_core); }
    void add(T value) const { m_core->add(std::move(value)); }
    void addError(std::exception_ptr error) const { m_core->addError(std::move(error)); }
    // An exception_ptr argument picks the overload above, since a non-template wins an equal
    // match, so it is not wrapped a second time.
    template<class E>
    void addError(E error) const { m_core->addError(std::make_exception_ptr(std::move(error))); }
    void close() const { m_core->close(); }
    [[nodiscard]] bool isClosed() const { return m_core->isClosed(); }
    [[nodiscard]] bool hasListener() const { return m_core->hasListener(); }

private:
    std::shared_ptr<detail::StreamCore<T>> m_core;
};

template<class T>
class Stream
{
public:
    using value_type = T;

    // onValue / onError / onDone run on later turns. With a context, nothing is delivered
    // once the context object is destroyed.
    Subscription listen(std::function<void(T)> onValue, std::function<void(std::exception_ptr)> onError = {},
                        std::function<void()> onDone = {}, QObject *context = nullptr) const
    {
        return m_core->listen(std::move(onValue), std::move(onError), std::move(onDone), context);
    }

    // A stream of f applied to each value; an exception thrown by f becomes an error event.
    template<class F>
    auto map(F f) const -> Stream<std::invoke_result_t<F, T>>
    {
        using R = std::invoke_result_t<F, T>;
        using OutCore = detail::StreamCore<R>;
        auto out = std::make_shared<OutCore>();
        auto upstream = std::make_shared<Subscription>();
        // out will own the onListen function, so a strong capture there would make the core own
        // itself, and a mapped stream nobody listens to would never be freed.
        std::weak_ptr<OutCore> weakOut = out;
        // The source is subscribed only when the mapped stream gets its listener. upstream is
        // shared with onCancel, so cancelling the mapped stream cancels the source subscription.
        out->onListen = [source = *this, f = std::move(f), upstream, weakOut]() mutable {
            auto strong = weakOut.lock();
            *upstream = source.listen(
                [f, strong](T value) {
                    try {
                        strong->add(f(std::move(value)));
                    } catch (...) {
                        strong->addError(std::current_exception());
                    }
                },
                [strong](std::exception_ptr e) { strong->addError(std::move(e)); },
                [strong] { strong->close(); });
        };
        out->onCancel = [upstream] { upstream->cancel(); };
        return Stream<R>(out);
    }

    bool operator==(const Stream &other) const { return m_core == other.m_core; }

private:
    template<class>
    friend class StreamController;
    template<class>
    friend class Stream;
    explicit Stream(std::shared_ptr<detail::StreamCore<T>> core) : m_core(std::move(core)) {}
    std::shared_ptr<detail::StreamCore<T>> m_core;
};

namespace detail {
// Both parameters are taken by value: the coroutine's frame must own the task and the controller
// while it is suspended, after oneShot() has returned.
template<class T>
QCoro::Task<> feedOneShot(QCoro::Task<T> task, StreamController<T> out)
{
    try {
        out.add(co_await std::move(task));
    } catch (...) {
        out.addError(std::current_exception());
    }
    out.close();
}
} // namespace detail

// A stream made from a pending result: at most one value or one error, then the end.
template<class T>
Stream<T> oneShot(QCoro::Task<T> task)
{
    StreamController<T> out;
    auto stream = out.stream();
    runDetached(u"one-shot stream"_qs, detail::feedOneShot(std::move(task), out));
    return stream;
}

} // namespace plivet
