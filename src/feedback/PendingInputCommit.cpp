#include "feedback/PendingInputCommit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QQuickItem>

namespace plivet {

namespace {

bool isTextInput(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// Commits what `item` still composes, as an input method does; true when there was any.
bool commitComposition(QQuickItem *item)
{
    const QString preedit = item->property("preeditText").toString();
    if (preedit.isEmpty())
        return false;
    QInputMethodEvent commit;
    commit.setCommitString(preedit);
    QCoreApplication::sendEvent(item, &commit);
    return true;
}

bool commitUnder(QQuickItem *item)
{
    bool committed = isTextInput(item) && commitComposition(item);
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children)
        committed = commitUnder(child) || committed;
    return committed;
}

} // namespace

void commitPendingInput(QQuickItem *root)
{
    if (!root)
        return;
    // A platform input method commits its composition into the focused field by itself.
    QGuiApplication::inputMethod()->commit();
    // Whatever still composes (no platform input method answered, or a field without focus)
    // is committed here; the input method then forgets it, so it cannot arrive a second time.
    if (commitUnder(root))
        QGuiApplication::inputMethod()->reset();
}

} // namespace plivet
