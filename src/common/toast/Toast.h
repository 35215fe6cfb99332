#pragma once

#include "common/json/Json.h"

#include <QString>

#include <cstddef>
#include <optional>

class QQmlEngine;
class QQuickItem;

namespace plivet {

// The module's transient message: a dark box near the bottom of the page that slides up while
// it fades in, holds for 3.5 s from its insertion, fades out and is removed. It sits in the
// overlay layer above `context` (any item inside a page) and never takes touches. Several
// toasts stack at the same place, each on its own timeline.
//
// The message is shown in its text form: a QString as it is (a null QString shows "null"),
// a Json value through textForm(), and nullptr / std::nullopt show "null".
// Without an overlay above `context` (or without a QML engine to draw with) the text is
// printed on the console instead.
class Toast
{
public:
    Toast() = delete;

    static void show(QQuickItem *context, const QString &msg);
    static void show(QQuickItem *context, const char *msg); // UTF-8
    static void show(QQuickItem *context, const Json &msg);
    static void show(QQuickItem *context, const std::optional<QString> &msg);
    static void show(QQuickItem *context, std::nullptr_t);

    // The toast's look for `msg`, made by `engine`: fills its parent and draws the box at the
    // bottom centre. The text takes `textSize`, or the module theme's body size when none is
    // given. The caller owns the result; nullptr if the QML cannot be made.
    [[nodiscard]] static QQuickItem *buildToastLayout(QQmlEngine *engine, const QString &msg,
                                                      std::optional<int> textSize = std::nullopt);

private:
    static void showText(QQuickItem *context, const QString &text);
};

} // namespace plivet
