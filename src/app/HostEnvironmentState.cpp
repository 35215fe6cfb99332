/*
 * Holds the device settings for the whole module and announces changes through one signal. Each
 * setter returns early when the value is the same, so repeated host calls do not make screens
 * redraw. Otherwise it stores first and emits afterwards, because listeners read the new values
 * back through the getters.
 */
#include "app/HostEnvironmentState.h"

#include "common/i18n/Language.h"

namespace plivet {

HostEnvironmentState &HostEnvironmentState::instance()
{
    static HostEnvironmentState state;
    return state;
}

void HostEnvironmentState::setScheme(ColorScheme scheme)
{
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT changed();
}

void HostEnvironmentState::setTextScale(qreal scale)
{
    // The comparison is relative, so rounding noise in a scale counts as no change. It suits
    // values away from zero; the insets below, which may be 0, are compared exactly.
    if (qFuzzyCompare(scale, m_textScale))
        return;
    m_textScale = scale;
    Q_EMIT changed();
}

void HostEnvironmentState::setInsets(SafeAreaInsets insets)
{
    if (insets.top == m_insets.top && insets.bottom == m_insets.bottom && insets.left == m_insets.left
        && insets.right == m_insets.right)
        return;
    m_insets = insets;
    Q_EMIT changed();
}

void HostEnvironmentState::setKeyboardInset(qreal height)
{
    if (height == m_keyboardInset)
        return;
    m_keyboardInset = height;
    Q_EMIT changed();
}

QLocale HostEnvironmentState::locale() const
{
    // The first read fixes the default: a later QLocale::setDefault no longer shows here, only
    // setLocale does.
    if (!m_locale)
        m_locale = QLocale();
    return *m_locale;
}

void HostEnvironmentState::setLocale(const QLocale &locale)
{
    // An empty m_locale equals no locale, so the first call goes through even when it names the
    // process default.
    if (locale == m_locale)
        return;
    m_locale = locale;
    // Language has to switch before changed() goes out, since listeners such as
    // Theme::numberLocale read their locale from it.
    Language::instance().follow(locale);
    Q_EMIT changed();
}

} // namespace plivet
