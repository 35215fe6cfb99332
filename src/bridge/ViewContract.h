#pragma once

namespace plivet {

// What the module's C++ reads from a page's view by property name. A rename on the QML side
// would not fail to compile, so the names live here and a test checks every route's view.
//
// kViewTitle: every view root declares it, a notifying text; the container offers it to the
// host (HostBridge::setContainerTitle) once the page shows and whenever it changes.
inline constexpr char kViewTitle[] = "title";
// kViewBodyTextSize: the body text size, in pixels, of a view that is an application root of
// its own (the feedback form, the error page); toasts over it take that size. Views without
// it use the module's theme.
inline constexpr char kViewBodyTextSize[] = "bodyTextSize";

} // namespace plivet
