#include "common/net/CancelToken.h"

namespace plivet {

void CancelToken::cancel(const QString &reason)
{
    if (d->cancelled)
        return;
    d->cancelled = true;
    d->reason = reason;
    // A callback aborts a reply, which may finish its request (and remove callbacks) at once.
    auto callbacks = std::exchange(d->callbacks, {});
    for (auto &[id, callback] : callbacks)
        callback();
}

int CancelToken::addCallback(std::function<void()> callback) const
{
    const int id = d->nextId++;
    d->callbacks.emplace(id, std::move(callback));
    return id;
}

void CancelToken::removeCallback(int id) const
{
    d->callbacks.erase(id);
}

} // namespace plivet
