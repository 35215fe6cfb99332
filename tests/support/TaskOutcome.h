#pragma once

#include "tests/support/TestSupport.h"

#include <qcoro/qcorotask.h>

#include <exception>
#include <memory>
#include <optional>

namespace plivet::test {

// The failure as E, or nullopt when there is none or it is of another kind.
template<class E>
std::optional<E> errorOf(const std::exception_ptr &error)
{
    if (!error)
        return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const E &e) {
        return e;
    } catch (...) {
    }
    return std::nullopt;
}

// What a task ended with, once `done`.
template<class T>
struct TaskOutcome
{
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;

    template<class E>
    [[nodiscard]] std::optional<E> errorAs() const { return errorOf<E>(error); }
};

namespace detail {
template<class T>
QCoro::Task<> record(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome)
{
    try {
        outcome->value = co_await std::move(task);
    } catch (...) {
        outcome->error = std::current_exception();
    }
    outcome->done = true;
}
} // namespace detail

// Starts watching a task; the outcome fills in when it completes.
template<class T>
std::shared_ptr<TaskOutcome<T>> watch(QCoro::Task<T> task)
{
    auto outcome = std::make_shared<TaskOutcome<T>>();
    detail::record(std::move(task), outcome);
    return outcome;
}

// Runs the event loop until the task completes (or `timeoutMs` pass: the outcome then is not done).
template<class T>
TaskOutcome<T> finish(QCoro::Task<T> task, int timeoutMs = 60000)
{
    auto outcome = watch(std::move(task));
    waitUntil([&] { return outcome->done; }, timeoutMs);
    return *outcome;
}

} // namespace plivet::test
