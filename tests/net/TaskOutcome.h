#pragma once

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace plivet::test {

// What a task ended with. QCoro::waitFor() on a task that throws would hang, so the task is
// wrapped in one that catches.
template<class T>
struct TaskOutcome
{
    std::optional<T> value;
    std::exception_ptr error;

    // The error as E, when it is one.
    template<class E>
    [[nodiscard]] std::optional<E> errorAs() const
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
};

template<class T>
QCoro::Task<TaskOutcome<T>> captureOutcome(QCoro::Task<T> task)
{
    TaskOutcome<T> outcome;
    try {
        outcome.value = co_await std::move(task);
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

// Runs the event loop until the task has ended.
template<class T>
TaskOutcome<T> finish(QCoro::Task<T> task)
{
    return QCoro::waitFor(captureOutcome(std::move(task)));
}

} // namespace plivet::test
