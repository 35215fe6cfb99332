#pragma once

#include "app/ThemePalette.h"

#include <QColor>
#include <QLocale>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace plivet {

// The module's look, for every screen, the toast and the error page: the colours of the host's
// colour scheme, text sizes times the host's text scale, the system bars' and the keyboard's
// insets. It follows every change the host makes while screens are open. The light scheme at
// scale 1.0 with no insets is the screens' original look.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor primaryColor READ primaryColor NOTIFY changed)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY changed)
    Q_PROPERTY(QColor accentColor READ accentColor NOTIFY changed)
    Q_PROPERTY(QColor bodyTextColor READ bodyTextColor NOTIFY changed)
    Q_PROPERTY(int bodyTextSize READ bodyTextSize NOTIFY changed)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY changed)
    Q_PROPERTY(int iconSize MEMBER m_iconSize CONSTANT)
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(int plainBodyTextSize READ plainBodyTextSize NOTIFY changed)

    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(qreal textScale READ textScale NOTIFY changed)
    Q_PROPERTY(qreal insetTop READ insetTop NOTIFY changed)
    Q_PROPERTY(qreal insetBottom READ insetBottom NOTIFY changed)
    Q_PROPERTY(qreal insetLeft READ insetLeft NOTIFY changed)
    Q_PROPERTY(qreal insetRight READ insetRight NOTIFY changed)
    // The insets of the edges where a layout's start and end lie: a mirrored layout puts its
    // `left` anchors on the right edge, so they take the right inset. The insets themselves
    // belong to the device's physical edges and never mirror.
    Q_PROPERTY(qreal insetLeading READ insetLeading NOTIFY changed)
    Q_PROPERTY(qreal insetTrailing READ insetTrailing NOTIFY changed)
    Q_PROPERTY(qreal keyboardInset READ keyboardInset NOTIFY changed)
    Q_PROPERTY(QString localeName READ localeName NOTIFY changed)
    // The locale counts are written in, the translation's (a count: `n.toLocaleString(
    // Theme.numberLocale, "f", 0)`), so a screen never mixes the digits of two languages.
    Q_PROPERTY(QLocale numberLocale READ numberLocale NOTIFY changed)
    // The locale writes right to left: screens mirror their layouts (LayoutMirroring).
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)

    Q_PROPERTY(QColor surfaceColor READ surfaceColor NOTIFY changed)
    Q_PROPERTY(QColor plainTextColor READ plainTextColor NOTIFY changed)
    Q_PROPERTY(QColor inkColor READ inkColor NOTIFY changed)
    Q_PROPERTY(QColor headingColor READ headingColor NOTIFY changed)
    Q_PROPERTY(QColor controlTextColor READ controlTextColor NOTIFY changed)
    Q_PROPERTY(QColor actionColor READ actionColor NOTIFY changed)
    Q_PROPERTY(QColor hintColor READ hintColor NOTIFY changed)
    Q_PROPERTY(QColor lineColor READ lineColor NOTIFY changed)
    Q_PROPERTY(QColor dividerColor READ dividerColor NOTIFY changed)
    Q_PROPERTY(QColor subtleLineColor READ subtleLineColor NOTIFY changed)
    Q_PROPERTY(QColor placeholderColor READ placeholderColor NOTIFY changed)
    Q_PROPERTY(QColor coverColor READ coverColor NOTIFY changed)
    Q_PROPERTY(QColor noPathTileColor READ noPathTileColor NOTIFY changed)
    Q_PROPERTY(QColor noPathIconColor READ noPathIconColor NOTIFY changed)
    Q_PROPERTY(QColor warmAccentColor READ warmAccentColor NOTIFY changed)
    Q_PROPERTY(QColor dimColor READ dimColor NOTIFY changed)
    Q_PROPERTY(QColor veilColor READ veilColor NOTIFY changed)
    Q_PROPERTY(QColor splashColor READ splashColor NOTIFY changed)
    Q_PROPERTY(QColor shadowColor READ shadowColor NOTIFY changed)
    Q_PROPERTY(QColor sectionColor READ sectionColor NOTIFY changed)
    Q_PROPERTY(QColor onSectionColor READ onSectionColor NOTIFY changed)
    Q_PROPERTY(QColor pullColor READ pullColor NOTIFY changed)
    Q_PROPERTY(QColor pullFailedColor READ pullFailedColor NOTIFY changed)
    Q_PROPERTY(QColor pullTextColor READ pullTextColor NOTIFY changed)
    Q_PROPERTY(QColor toastColor READ toastColor NOTIFY changed)
    Q_PROPERTY(QColor onToastColor READ onToastColor NOTIFY changed)
public:
    static constexpr int kBodyTextSize = 16;
    static constexpr int kPlainBodyTextSize = 14; // the toolkit's default body text

    explicit Theme(QObject *parent = nullptr);

    // A text size of the screens' own, times the text scale.
    [[nodiscard]] int scaled(int size) const;
    // A colour the screens' data carries (drawn on the light surface), in the current scheme.
    Q_INVOKABLE QColor schemed(const QColor &lightColor) const;

    [[nodiscard]] QColor primaryColor() const { return m_palette->primary; }
    [[nodiscard]] QColor backgroundColor() const { return m_palette->background; }
    [[nodiscard]] QColor accentColor() const { return m_palette->accent; }
    [[nodiscard]] QColor bodyTextColor() const { return m_palette->bodyText; }
    [[nodiscard]] int bodyTextSize() const { return scaled(kBodyTextSize); }
    [[nodiscard]] QColor iconColor() const { return m_palette->icon; }
    [[nodiscard]] int plainBodyTextSize() const { return scaled(kPlainBodyTextSize); }

    [[nodiscard]] bool dark() const;
    [[nodiscard]] qreal textScale() const;
    [[nodiscard]] qreal insetTop() const;
    [[nodiscard]] qreal insetBottom() const;
    [[nodiscard]] qreal insetLeft() const;
    [[nodiscard]] qreal insetRight() const;
    [[nodiscard]] qreal insetLeading() const;
    [[nodiscard]] qreal insetTrailing() const;
    [[nodiscard]] qreal keyboardInset() const;
    [[nodiscard]] QString localeName() const;
    [[nodiscard]] bool rightToLeft() const;
    [[nodiscard]] QLocale numberLocale() const;

    [[nodiscard]] QColor surfaceColor() const { return m_palette->surface; }
    [[nodiscard]] QColor plainTextColor() const { return m_palette->plainText; }
    [[nodiscard]] QColor inkColor() const { return m_palette->ink; }
    [[nodiscard]] QColor headingColor() const { return m_palette->heading; }
    [[nodiscard]] QColor controlTextColor() const { return m_palette->controlText; }
    [[nodiscard]] QColor actionColor() const { return m_palette->action; }
    [[nodiscard]] QColor hintColor() const { return m_palette->hint; }
    [[nodiscard]] QColor lineColor() const { return m_palette->line; }
    [[nodiscard]] QColor dividerColor() const { return m_palette->divider; }
    [[nodiscard]] QColor subtleLineColor() const { return m_palette->subtleLine; }
    [[nodiscard]] QColor placeholderColor() const { return m_palette->placeholder; }
    [[nodiscard]] QColor coverColor() const { return m_palette->cover; }
    [[nodiscard]] QColor noPathTileColor() const { return m_palette->noPathTile; }
    [[nodiscard]] QColor noPathIconColor() const { return m_palette->noPathIcon; }
    [[nodiscard]] QColor warmAccentColor() const { return m_palette->warmAccent; }
    [[nodiscard]] QColor dimColor() const { return m_palette->dim; }
    [[nodiscard]] QColor veilColor() const { return m_palette->veil; }
    [[nodiscard]] QColor splashColor() const { return m_palette->splash; }
    [[nodiscard]] QColor shadowColor() const { return m_palette->shadow; }
    [[nodiscard]] QColor sectionColor() const { return m_palette->section; }
    [[nodiscard]] QColor onSectionColor() const { return m_palette->onSection; }
    [[nodiscard]] QColor pullColor() const { return m_palette->pull; }
    [[nodiscard]] QColor pullFailedColor() const { return m_palette->pullFailed; }
    [[nodiscard]] QColor pullTextColor() const { return m_palette->pullText; }
    [[nodiscard]] QColor toastColor() const { return m_palette->toast; }
    [[nodiscard]] QColor onToastColor() const { return m_palette->onToast; }

Q_SIGNALS:
    void changed();

private:
    void follow();

    const ThemePalette *m_palette;
    int m_iconSize = 35;
    QString m_title = u"plivet"_qs;
};

} // namespace plivet
