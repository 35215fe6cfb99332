#pragma once

#include "common/async/Stream.h"

#include <optional>

namespace plivet {

// A view model's published value: `value` is the latest one given to notifyView, and each
// published value (an absent one included) travels on a single-subscription, buffering,
// asynchronous stream to the one screen that listens.
template<class T>
class LiveData
{
public:
    LiveData() = default;
    LiveData(const LiveData &) = delete;
    LiveData &operator=(const LiveData &) = delete;

    // Every read gives a view of the same channel; two reads compare equal.
    [[nodiscard]] Stream<std::optional<T>> stream() const { return m_controller.stream(); }
    [[nodiscard]] const std::optional<T> &value() const { return m_value; }

    void notifyView(std::optional<T> newValue)
    {
        m_value = newValue;
        m_controller.add(std::move(newValue));
    }

    void dispost() { m_controller.close(); }
    [[nodiscard]] bool isClosed() const { return m_controller.isClosed(); }

private:
    StreamController<std::optional<T>> m_controller;
    std::optional<T> m_value;
};

} // namespace plivet
