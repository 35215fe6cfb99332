#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace plivet {

// A page object: what a route builder returns. It holds what the builder gave it, owns the
// screen's state object (offered to QML as the property `state`), names the QML file that
// draws it (the file gets the page as its required property `page`) and passes on the life
// cycle: initState once the view exists, dispose when the container goes away.
// docs/architecture.md shows the whole shape.
class Page : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Pages are made by route builders")
public:
    using QObject::QObject;

    [[nodiscard]] virtual QUrl source() const = 0;

    // `context` is the page's root item: toasts, closing and popping start from it.
    virtual void initState(QQuickItem *context) { m_context = context; }
    virtual void dispose() {}
    // The host's system back: true when the page dealt with it itself (a preview closed, ...).
    virtual bool handleBack() { return false; }
    // Whether handleBack would deal with it now; a page whose answer can change emits
    // backPredictionChanged when it does.
    [[nodiscard]] virtual bool takesBack() const { return false; }
    // Drops picture caches held in memory; the disk cache stays.
    virtual void releaseMemory() {}
    // What the user sees, for a page recreated in the same process; empty when nothing to keep.
    [[nodiscard]] virtual QByteArray saveState() const { return {}; }
    virtual void restoreState(const QByteArray &state) { Q_UNUSED(state) }

    [[nodiscard]] QQuickItem *context() const { return m_context; }

Q_SIGNALS:
    void backPredictionChanged();

private:
    QPointer<QQuickItem> m_context;
};

} // namespace plivet
