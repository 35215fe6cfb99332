#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace plivet {

// The caller's handle to cancel requests. Copies share one state; one token may serve
// several requests. A request whose token is cancelled fails with a cancelled client error,
// also when the token was cancelled before the request was sent.
class CancelToken
{
public:
    CancelToken() : d(std::make_shared<State>()) {}

    void cancel(const QString &reason = {});
    [[nodiscard]] bool isCancelled() const { return d->cancelled; }
    [[nodiscard]] const QString &reason() const { return d->reason; }

    // For the client: `callback` runs once when the token is cancelled. The id removes it.
    int addCallback(std::function<void()> callback) const;
    void removeCallback(int id) const;

private:
    struct State
    {
        bool cancelled = false;
        QString reason;
        int nextId = 0;
        std::map<int, std::function<void()>> callbacks;
    };
    std::shared_ptr<State> d;
};

} // namespace plivet
