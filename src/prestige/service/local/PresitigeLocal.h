#pragma once

namespace plivet::prestige {

// The local source of the reputation, beside the remote one. It keeps nothing: the module
// stores no data of its own.
class PresitigeLocal
{
public:
    static PresitigeLocal &getInstance();

    PresitigeLocal(const PresitigeLocal &) = delete;
    PresitigeLocal &operator=(const PresitigeLocal &) = delete;

private:
    PresitigeLocal() = default;
    static inline PresitigeLocal *_userRemote = nullptr;
};

} // namespace plivet::prestige
