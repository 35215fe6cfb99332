#pragma once

#include <plivet/Params.h>

#include <QString>
#include <QStringList>
#include <QVariant>

namespace plivet {

// A host's QVariantMap as the JSON object a page reads (see <plivet/QtPages.h> for the
// rules). `leftOut` gets the path of every value of a type no page reads ("key", "key[2]",
// "key.inner") with its type's name; such values are not in the result. Nesting deeper
// than `maxDepth` is left out the same way.
Json jsonFromVariantMap(const QVariantMap &map, QStringList *leftOut, int maxDepth = 64);

// The other way, for a JSON value the host never gave as a map: integers as qint64 (quint64
// above its range), fractions as double, maps as QVariantMap.
QVariant variantFromJson(const Json &value);

} // namespace plivet
