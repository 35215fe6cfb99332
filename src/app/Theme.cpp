/*
 * Translates the host's device settings into the colours, sizes and insets that QML binds to. Only
 * the palette pointer is kept here; the other settings are read from HostEnvironmentState, or from
 * Language for number formats, at each call. When the state changes, the palette is switched first
 * and changed() makes the bindings read again.
 */
#include "app/Theme.h"

#include "app/HostEnvironmentState.h"
#include "common/i18n/Language.h"

#include <cmath>

namespace plivet {

Theme::Theme(QObject *parent) : QObject(parent), m_palette(&lightPalette())
{
    // Picks up a scheme that was set before this object existed; the signal reports only later
    // changes.
    follow();
    connect(&HostEnvironmentState::instance(), &HostEnvironmentState::changed, this, [this] {
        // The palette must be switched before changed() is emitted, or bindings would fetch the
        // old scheme's colours.
        follow();
        Q_EMIT changed();
    });
}

void Theme::follow()
{
    m_palette = dark() ? &darkPalette() : &lightPalette();
}

int Theme::scaled(int size) const
{
    // Rounds to the nearest whole size, with halves going up: 14 at scale 1.25 is 17.5 and becomes
    // 18.
    return int(std::lround(size * textScale()));
}

QColor Theme::schemed(const QColor &lightColor) const
{
    // In the dark scheme only three known greys are replaced; another colour comes back unchanged.
    // The match ignores alpha, and a replaced colour does not keep the alpha of the one passed in.
    if (!dark())
        return lightColor;
    // The colours the reputation body hands out, on the surface.
    const QRgb rgb = lightColor.rgb() & 0xFFFFFF;
    if (rgb == 0x323232)
        return m_palette->ink;
    if (rgb == 0x8E8E8E)
        return QColor::fromRgb(0x7A7A7A);
    if (rgb == 0xC4C4C4)
        return m_palette->line;
    return lightColor;
}

bool Theme::dark() const
{
    return HostEnvironmentState::instance().scheme() == ColorScheme::Dark;
}

qreal Theme::textScale() const
{
    return HostEnvironmentState::instance().textScale();
}

qreal Theme::insetTop() const
{
    return HostEnvironmentState::instance().insets().top;
}

qreal Theme::insetBottom() const
{
    return HostEnvironmentState::instance().insets().bottom;
}

qreal Theme::insetLeft() const
{
    return HostEnvironmentState::instance().insets().left;
}

qreal Theme::insetRight() const
{
    return HostEnvironmentState::instance().insets().right;
}

qreal Theme::insetLeading() const
{
    // With a left inset of 40 and a right inset of 0, this gives 40 in a left-to-right locale and
    // 0 in a right-to-left one.
    return rightToLeft() ? insetRight() : insetLeft();
}

qreal Theme::insetTrailing() const
{
    return rightToLeft() ? insetLeft() : insetRight();
}

qreal Theme::keyboardInset() const
{
    return HostEnvironmentState::instance().keyboardInset();
}

QString Theme::localeName() const
{
    // This is the host's own locale, which can differ from numberLocale(), where Language decides.
    return HostEnvironmentState::instance().locale().name();
}

QLocale Theme::numberLocale() const
{
    return Language::instance().formatLocale();
}

bool Theme::rightToLeft() const
{
    // Direction follows the host's locale, not the language of the translation.
    return HostEnvironmentState::instance().locale().textDirection() == Qt::RightToLeft;
}

} // namespace plivet
