#pragma once

#include "bridge/OverlayLayer.h"

#include <QObject>
#include <QPointer>

namespace plivet {

class AnimationClock;
class AnimationDriver;
class ToastWidget;

// One shown toast. It lives as a QObject child of its overlay, so a page (and overlay) that
// goes away takes its toasts along and their pending waits are dropped with them. After its
// entry is removed the view deletes itself, releasing the entry and the three drivers.
class ToastView : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool dismissed READ dismissed NOTIFY dismissedChanged)

public:
    static constexpr qint64 kFadeInMs = 250;
    static constexpr qint64 kSlideMs = 350;
    static constexpr qint64 kFadeOutMs = 250;
    static constexpr qint64 kHoldMs = 3500; // counted from the insertion
    static constexpr double kSlideDistance = 30.0;

    [[nodiscard]] ToastWidget *entry() const;
    [[nodiscard]] AnimationDriver *fadeInDriver() const { return m_fadeInDriver; }
    [[nodiscard]] AnimationDriver *slideDriver() const { return m_slideDriver; }
    [[nodiscard]] AnimationDriver *fadeOutDriver() const { return m_fadeOutDriver; }
    [[nodiscard]] OverlayLayer *overlay() const { return m_overlay; }
    [[nodiscard]] bool dismissed() const { return m_dismissed; }

    // Fades the toast out and removes it 250 ms later; does nothing once a dismissal began.
    void dismiss();

Q_SIGNALS:
    void dismissedChanged();
    void removed();

private:
    friend class Toast;
    // `layout` becomes the child of the entry; the view takes ownership of it.
    ToastView(OverlayLayer *overlay, AnimationClock *clock, QQuickItem *layout);

    void _show();
    void removeEntry();

    QPointer<ToastWidget> m_entry;
    AnimationDriver *m_fadeInDriver;
    AnimationDriver *m_slideDriver;
    AnimationDriver *m_fadeOutDriver;
    QPointer<OverlayLayer> m_overlay;
    QPointer<AnimationClock> m_clock;
    bool m_dismissed = false;
};

} // namespace plivet
