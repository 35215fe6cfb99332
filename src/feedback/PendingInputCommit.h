#pragma once

class QQuickItem;

namespace plivet {

// Commits the word an input method is still composing (pre-edit text, not yet part of a text
// field's `text`) in every text input under `root`. A tap handler neither takes focus nor ends
// a composition, so a form calls this before it reads its fields.
void commitPendingInput(QQuickItem *root);

} // namespace plivet
