#pragma once

#include <QQuickItem>
#include <QStringList>

namespace plivet::test {

// Every text under `roots` that a person sees or hears: the text of each visible text item,
// input placeholders, and each accessible element's name, description and action names.
[[nodiscard]] QStringList screenTexts(const QList<QQuickItem *> &roots);

} // namespace plivet::test
