#pragma once

#include <plivet/Export.h>

#include <QLocale>
#include <QtGlobal>

namespace plivet {

// What the host's system says about the device, passed in by the host at any time (before the
// first page or while pages are open): every open screen, toast and error page follows a
// change at once. Calls come on the module's thread.

enum class ColorScheme { Light, Dark }; // since 1.1

// The room the system's bars take at each edge, in logical pixels: title bars sit below
// `top`, the last content of a screen above `bottom`.
struct SafeAreaInsets // since 1.1
{
    qreal top = 0, bottom = 0, left = 0, right = 0;
};

// Light (the default) or dark.
PLIVET_EXPORT void setColorScheme(ColorScheme scheme); // since 1.1
[[nodiscard]] PLIVET_EXPORT ColorScheme colorScheme(); // since 1.1

// Multiplies every text size; 1.0 (the default) is the screens' own sizes. A scale outside
// 0.5 to 3.0 is brought to the nearer end; one that is not a number is refused.
PLIVET_EXPORT void setTextScale(qreal scale); // since 1.1
[[nodiscard]] PLIVET_EXPORT qreal textScale(); // since 1.1

// All zero by default. A negative or non-number inset is refused as a whole.
PLIVET_EXPORT void setSafeAreaInsets(SafeAreaInsets insets); // since 1.1
[[nodiscard]] PLIVET_EXPORT SafeAreaInsets safeAreaInsets(); // since 1.1

// The height the on-screen keyboard covers, in logical pixels from the bottom edge of the
// container (as Android's IME inset and iOS's keyboard frame measure it); 0, the default,
// while it is hidden. Followed live: the feedback form keeps the focused input and 提交
// above it, and the larger of this and the safe area's `bottom` counts. A negative or
// non-number height is refused.
PLIVET_EXPORT void setKeyboardInset(qreal height); // since 1.2
[[nodiscard]] PLIVET_EXPORT qreal keyboardInset(); // since 1.2

// The user's locale; by default the process's default locale when first asked. It picks the
// screens' language (the module's translation for it, or the Chinese source texts when it has
// none), their date and number formats, and their direction (right-to-left locales mirror every
// screen). Open screens follow a change at once, titles offered to the host included.
PLIVET_EXPORT void setLocale(const QLocale &locale); // since 1.1
[[nodiscard]] PLIVET_EXPORT QLocale locale(); // since 1.1

} // namespace plivet
