#pragma once

namespace plivet {

// Every public call starts with this check. The module's thread is the thread of the
// application object (the one that runs its event loop); before an application object
// exists every thread passes. Off that thread it prints one console line naming `call`, logs
// it in the category "plivet" and returns false: the caller then does nothing and returns its
// neutral value.
[[nodiscard]] bool onModuleThread(const char *call);

// The check of every openPage overload: also records WrongThread as the calling thread's
// lastOpenPageError.
[[nodiscard]] bool openPageAllowed();

} // namespace plivet
