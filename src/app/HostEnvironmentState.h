#pragma once

#include <plivet/HostEnvironment.h>

#include <QLocale>
#include <QObject>

#include <optional>

namespace plivet {

// The module's copy of what the host said about the device; every Theme follows it.
class HostEnvironmentState : public QObject
{
    Q_OBJECT
public:
    static HostEnvironmentState &instance();

    [[nodiscard]] ColorScheme scheme() const { return m_scheme; }
    [[nodiscard]] qreal textScale() const { return m_textScale; }
    [[nodiscard]] SafeAreaInsets insets() const { return m_insets; }
    [[nodiscard]] qreal keyboardInset() const { return m_keyboardInset; }
    // The host's locale; until the host sets one, the process's default as it is when first
    // asked (the first page), so a host may still call QLocale::setDefault after the other
    // settings.
    [[nodiscard]] QLocale locale() const;

    void setScheme(ColorScheme scheme);
    void setTextScale(qreal scale);
    void setInsets(SafeAreaInsets insets);
    void setKeyboardInset(qreal height);
    void setLocale(const QLocale &locale);

Q_SIGNALS:
    void changed();

private:
    using QObject::QObject;

    ColorScheme m_scheme = ColorScheme::Light;
    qreal m_textScale = 1.0;
    SafeAreaInsets m_insets;
    qreal m_keyboardInset = 0;
    mutable std::optional<QLocale> m_locale;
};

} // namespace plivet
