#pragma once

#include "common/async/Unhandled.h"

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>

namespace plivet {

// The one gate between asynchronous work and the screen object that waits for it. A page's
// state or model owns one guard as a member. A result or failure that arrives after the
// owner was destroyed, or after close() (the owner's dispose), is dropped here:
// - a stream or callback handler is wrapped: `guard.wrap(handler)`;
// - a single awaited answer is handed over: `guard.deliver(task, onValue, onError)`;
// - a member coroutine that goes on after its waits takes `auto alive = guard.ticket();`
//   before its first co_await and returns when `!alive` after each one. The ticket stays
//   readable when the owner is gone, unlike the owner's own members.
// A handler that throws does not take its caller (a stream, the event loop) down with it: the
// failure is reported as one console line naming the function that handed the handler over
// (see reportUnhandled), and later answers still arrive.
class AsyncGuard
{
public:
    class Ticket
    {
    public:
        [[nodiscard]] bool alive() const { return !*m_closed; }
        explicit operator bool() const { return alive(); }

    private:
        friend class AsyncGuard;
        explicit Ticket(std::shared_ptr<const bool> closed) : m_closed(std::move(closed)) {}
        std::shared_ptr<const bool> m_closed;
    };

    AsyncGuard() = default;
    ~AsyncGuard() { close(); }
    AsyncGuard(const AsyncGuard &) = delete;
    AsyncGuard &operator=(const AsyncGuard &) = delete;

    // From now on nothing reaches the owner. Used by dispose(); final.
    void close() { *m_closed = true; }
    [[nodiscard]] bool isOpen() const { return !*m_closed; }
    [[nodiscard]] Ticket ticket() const { return Ticket(m_closed); }

    // `handler`, run only while the owner lives and is open.
    template<class F>
    [[nodiscard]] auto wrap(F handler, std::source_location where = std::source_location::current()) const
    {
        return [alive = ticket(), handler = std::move(handler), where](auto &&...args) {
            if (!alive)
                return;
            try {
                handler(std::forward<decltype(args)>(args)...);
            } catch (...) {
                reportUnhandled(u"result handler of "_qs + codeName(where), std::current_exception());
            }
        };
    }

    // Awaits `task` to its end and hands its value to `onValue`, or its failure to
    // `onError`, only while the owner lives and is open. Returns at once.
    template<class T, class OnValue, class OnError>
    void deliver(QCoro::Task<T> task, OnValue onValue, OnError onError,
                 std::source_location where = std::source_location::current()) const
    {
        runDetached(u"result handler of "_qs + codeName(where),
                    deliverWhileAlive(ticket(), std::move(task), std::move(onValue), std::move(onError)));
    }

private:
    template<class T, class OnValue, class OnError>
    static QCoro::Task<> deliverWhileAlive(Ticket alive, QCoro::Task<T> task, OnValue onValue, OnError onError)
    {
        std::optional<T> value;
        std::exception_ptr failure;
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
        if (!alive)
            co_return;
        if (failure)
            onError(failure);
        else
            onValue(std::move(*value));
    }

    std::shared_ptr<bool> m_closed = std::make_shared<bool>(false);
};

} // namespace plivet
