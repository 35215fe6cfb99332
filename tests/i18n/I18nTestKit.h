#pragma once

#include "tests/album/AlbumTestKit.h"

#include <QQuickItem>
#include <QStringList>
#include <QTemporaryDir>

namespace plivet::test {

// Every text under `roots` that a person sees or hears: the text of each visible text item,
// input placeholders, and each accessible element's name, description and action names.
[[nodiscard]] QStringList screenTexts(const QList<QQuickItem *> &roots);

// `count` real picture files in `folder`, as a scan reply lists them.
[[nodiscard]] List pictureFiles(const QTemporaryDir &folder, int count);

} // namespace plivet::test
