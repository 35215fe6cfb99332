#pragma once

#include "common/json/Json.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <vector>

namespace plivethost {

// Reads what a window shows, as a person sees it: visible items (effectively visible, not
// transparent, not clipped away), in paint order (later = on top). Tappable items that show
// no text of their own (icons, tiles, framed areas) are listed as controls.
class ItemInspector
{
public:
    enum class Kind { Text, Image, Input, Control };

    struct Shown
    {
        QQuickItem *item;
        Kind kind;
        QRectF rect; // visible part, in window coordinates
    };

    explicit ItemInspector(QQuickWindow *window) : m_window(window) {}

    [[nodiscard]] std::vector<Shown> shownItems() const;
    // The topmost visible item that shows exactly `text` (a text, or an input's content).
    [[nodiscard]] QQuickItem *topmostWithText(const QString &text) const;
    // The visible input whose placeholder is `hint`.
    // (An input method's uncommitted word is not part of an input's text.)
    [[nodiscard]] QQuickItem *inputWithHint(const QString &hint) const;

    [[nodiscard]] static QString shownText(const Shown &shown);
    [[nodiscard]] static plivet::Json describe(const Shown &shown);

private:
    void collect(QQuickItem *item, qreal opacity, QRectF clip, std::vector<Shown> &out) const;
    QQuickWindow *m_window;
};

} // namespace plivethost
