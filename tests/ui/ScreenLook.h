#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRgb>
#include <QSet>
#include <QStringList>

class QQmlEngine;
struct QMetaObject;

namespace plivet::test {

// What a shown screen draws, read from its items at run time rather than from its QML files, so
// that a new screen, a renamed component or a format set from script cannot slip past.
//
// Texts: every visible text item (a Text, TextEdit or TextInput, or anything derived from them)
// draws in the plain format. The module's own translated words are held to the same rule: they
// gain nothing from markup, and a list of exceptions is what would let an outside text in.
//
// Colours: every visible text colour, rectangle colour (its gradient's stops included), border
// colour and icon colour is one of the theme's colours for the look in force, read from the QML
// engine's Theme at the time of the check, or one of the few colours of the module's own that
// look the same in either scheme (kOwnColours in the source, by the file that declares the item;
// a component's root counts as declared where the component is used). A border left at its
// default is not drawn and not read.
//
// Text sizes: followsTextScale() compares every text's size before and after a change of the
// host's text scale.
class ScreenLook
{
public:
    explicit ScreenLook(QQmlEngine *engine);

    // What breaks the rules above in the visible items under `roots`, one line each, with the
    // file and object name of the item.
    [[nodiscard]] QStringList faults(const QList<QQuickItem *> &roots);

    using TextSizes = QList<std::pair<QPointer<QQuickItem>, int>>;
    // The pixel size of every visible text item under `roots`.
    [[nodiscard]] TextSizes textSizes(const QList<QQuickItem *> &roots) const;
    // The texts of `before` (taken at scale 1) whose pixel size is not that size times `scale`
    // now; texts that went away in between are passed over.
    [[nodiscard]] static QStringList sizeFaults(const TextSizes &before, qreal scale);

private:
    void visit(QQuickItem *item, QStringList &faults);
    void checkColour(const QQuickItem *item, const QString &what, QRgb colour, QStringList &faults);
    [[nodiscard]] bool isText(const QQuickItem *item) const;

    QQmlEngine *m_engine;
    const QMetaObject *m_text = nullptr;
    const QMetaObject *m_textEdit = nullptr;
    const QMetaObject *m_textInput = nullptr;
    const QMetaObject *m_rectangle = nullptr;
    QSet<QRgb> m_themeColours;
};

// The file (its name) that declares `item`, or "?" for an item made without QML.
[[nodiscard]] QString declaringFile(const QQuickItem *item);

} // namespace plivet::test
