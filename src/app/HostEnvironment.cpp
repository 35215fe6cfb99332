/*
 * Checks what the host says about the device before it reaches the shared HostEnvironmentState.
 * Each function first asks onModuleThread; when that refuses, a setter changes nothing and a
 * getter returns a fixed default instead of touching the state. Setters then reject unusable
 * values with a console line and leave the earlier setting in force. Accepted values go to the
 * state object, which tells the open screens.
 */
#include <plivet/HostEnvironment.h>

#include "app/HostEnvironmentState.h"
#include "bridge/ModuleThread.h"
#include "common/console/Console.h"

#include <algorithm>
#include <cmath>

namespace plivet {

namespace {

constexpr qreal kMinTextScale = 0.5;
constexpr qreal kMaxTextScale = 3.0;

// The finite test is needed for infinity, which would pass the comparison with 0; NaN fails either
// way. Zero is valid and means no inset.
bool isInset(qreal value)
{
    return std::isfinite(value) && value >= 0;
}

} // namespace

void setColorScheme(ColorScheme scheme)
{
    if (!onModuleThread("setColorScheme"))
        return;
    // An enum class variable can hold a number outside its named values through a cast, so the
    // scheme is checked even though it is typed.
    if (scheme != ColorScheme::Light && scheme != ColorScheme::Dark) {
        Console::print(u"setColorScheme: unknown scheme %1, ignored"_qs.arg(int(scheme)));
        return;
    }
    HostEnvironmentState::instance().setScheme(scheme);
}

ColorScheme colorScheme()
{
    // Light is the answer for a refused call, whatever scheme is really set; it equals the state's
    // initial value.
    if (!onModuleThread("colorScheme"))
        return ColorScheme::Light;
    return HostEnvironmentState::instance().scheme();
}

void setTextScale(qreal scale)
{
    if (!onModuleThread("setTextScale"))
        return;
    // This must come before the clamp: NaN compares false with both bounds, so std::clamp would
    // hand it through. Infinity is ignored as well, not cut to the maximum.
    if (!std::isfinite(scale)) {
        Console::print(u"setTextScale: the scale is not a number, ignored"_qs);
        return;
    }
    // Finite scales out of range are adjusted, not refused: 0.1 is stored as 0.5 and 5.0 as 3.0,
    // so textScale() may return something other than what the host passed.
    HostEnvironmentState::instance().setTextScale(std::clamp(scale, kMinTextScale, kMaxTextScale));
}

qreal textScale()
{
    if (!onModuleThread("textScale"))
        return 1.0;
    return HostEnvironmentState::instance().textScale();
}

void setSafeAreaInsets(SafeAreaInsets insets)
{
    if (!onModuleThread("setSafeAreaInsets"))
        return;
    // The four insets are taken together or not at all: top 24 with left -1 leaves all four old
    // values in place.
    if (!isInset(insets.top) || !isInset(insets.bottom) || !isInset(insets.left) || !isInset(insets.right)) {
        Console::print(u"setSafeAreaInsets: insets must be numbers of 0 or more, ignored"_qs);
        return;
    }
    HostEnvironmentState::instance().setInsets(insets);
}

SafeAreaInsets safeAreaInsets()
{
    if (!onModuleThread("safeAreaInsets"))
        return {};
    return HostEnvironmentState::instance().insets();
}

void setKeyboardInset(qreal height)
{
    if (!onModuleThread("setKeyboardInset"))
        return;
    if (!isInset(height)) {
        Console::print(u"setKeyboardInset: the height must be a number of 0 or more, ignored"_qs);
        return;
    }
    HostEnvironmentState::instance().setKeyboardInset(height);
}

qreal keyboardInset()
{
    if (!onModuleThread("keyboardInset"))
        return 0;
    return HostEnvironmentState::instance().keyboardInset();
}

void setLocale(const QLocale &locale)
{
    if (!onModuleThread("setLocale"))
        return;
    HostEnvironmentState::instance().setLocale(locale);
}

QLocale locale()
{
    // A refused call gets the C locale, not the process default that the state would fall back to.
    if (!onModuleThread("locale"))
        return QLocale::c();
    return HostEnvironmentState::instance().locale();
}

} // namespace plivet
