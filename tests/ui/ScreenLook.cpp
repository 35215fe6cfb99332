#include "tests/ui/ScreenLook.h"

#include "common/ui/VectorIcon.h"
#include "feedback/TintedIcon.h"

#include <QColor>
#include <QFont>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>

#include <functional>
#include <memory>

namespace plivet::test {

namespace {

constexpr int kPlainText = 0; // Text.PlainText, TextEdit.PlainText

// Colours of the module's own that stay whatever the scheme, by the file that draws them: marks
// drawn on a colour of their own, the preview's dark stage, the avatars' discs (picked from the
// sender's name) and the reputation body's greys (schemed in the dark look).
const QSet<QString> kOwnColours = {
    u"AlbumGridCell.qml|#FFFFEB3B"_qs, // the native camera tile
    u"AlbumGridCell.qml|#FFFF9800"_qs, // the AI camera tile
    u"AlbumGridCell.qml|#DE000000"_qs, // the tiles' word
    u"AlbumCameraIcon.qml|#DE000000"_qs,
    u"AlbumCheckMark.qml|#FF9E9E9E"_qs, // over a picture
    u"AlbumCheckMark.qml|#40000000"_qs,
    u"AlbumCheckMark.qml|#FFFFD740"_qs,
    u"AlbumCheckMark.qml|#FFFFFFFF"_qs,
    u"AlbumPreviewView.qml|#FF000000"_qs, // the preview is a viewer: a dark stage
    u"AlbumPreviewView.qml|#B3000000"_qs, // with veiled bars
    u"AlbumPreviewView.qml|#FFFFFFFF"_qs,
    u"AlbumPreviewView.qml|#FF757575"_qs, // a picture without a file, on the stage
    u"MessageAvatar.qml|#FFFFFFFF"_qs,    // the initial on the coloured disc
    u"MessageAvatar.qml|#FF5B8FF9"_qs,    // the discs
    u"MessageAvatar.qml|#FF5AD8A6"_qs,
    u"MessageAvatar.qml|#FFF6BD16"_qs,
    u"MessageAvatar.qml|#FFE8684A"_qs,
    u"MessageAvatar.qml|#FF6DC8EC"_qs,
    u"MessageAvatar.qml|#FF9270CA"_qs,
    u"MessageAvatar.qml|#FFFF9D4D"_qs,
    u"MessageBellIcon.qml|#FFFF9D4D"_qs,
    u"MessageNotificationRow.qml|#FFFF9D4D"_qs, // the bell's disc, the root of its icon
    u"MessageBellIcon.qml|#FFFFFFFF"_qs,
    u"MessageItemRow.qml|#FFF5483B"_qs, // the unread badge, the root of its component
    u"MessageUnreadBadge.qml|#FFFFFFFF"_qs,
    u"WaterDropHeader.qml|#8CFFFFFF"_qs, // the highlight on the coloured drop
    u"ReputationList.qml|#FF323232"_qs,  // the reputation body's greys, light
    u"ReputationList.qml|#FF8E8E8E"_qs,
    u"ReputationList.qml|#FF7A7A7A"_qs,  // its middle grey, dark
    u"BadgeCell.qml|#FF8E8E8E"_qs,
    u"BadgeCell.qml|#FFC4C4C4"_qs,
    u"BadgeCell.qml|#FF7A7A7A"_qs,
};

QString hex(QRgb colour)
{
    return u"#%1"_qs.arg(colour, 8, 16, QChar(u'0')).toUpper();
}

QString where(const QQuickItem *item)
{
    return item->objectName().isEmpty() ? declaringFile(item) : declaringFile(item) + u' ' + item->objectName();
}

bool shows(const QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0 && item->width() > 0 && item->height() > 0;
}

// The static type behind a bare element of QtQuick, so that items are sorted by inheritance.
const QMetaObject *typeOf(QQmlEngine *engine, const QByteArray &element)
{
    QQmlComponent component(engine);
    component.setData("import QtQuick\n" + element + " {}\n", QUrl());
    const std::unique_ptr<QObject> object(component.create());
    return object ? object->metaObject() : nullptr;
}

} // namespace

QString declaringFile(const QQuickItem *item)
{
    const QQmlContext *context = qmlContext(item);
    return context ? context->baseUrl().fileName() : u"?"_qs;
}

ScreenLook::ScreenLook(QQmlEngine *engine)
    : m_engine(engine)
    , m_text(typeOf(engine, "Text"))
    , m_textEdit(typeOf(engine, "TextEdit"))
    , m_textInput(typeOf(engine, "TextInput"))
    , m_rectangle(typeOf(engine, "Rectangle"))
{
    QQmlComponent component(engine);
    component.setData("import QtQuick\nimport Plivet\nQtObject { readonly property QtObject theme: Theme }\n", QUrl());
    const std::unique_ptr<QObject> holder(component.create());
    const QObject *theme = holder ? holder->property("theme").value<QObject *>() : nullptr;
    if (!theme)
        return;
    const QMetaObject *meta = theme->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).metaType() == QMetaType::fromType<QColor>())
            m_themeColours << meta->property(i).read(theme).value<QColor>().rgba();
    }
}

bool ScreenLook::isText(const QQuickItem *item) const
{
    const QMetaObject *meta = item->metaObject();
    return meta->inherits(m_text) || meta->inherits(m_textEdit) || meta->inherits(m_textInput);
}

QStringList ScreenLook::faults(const QList<QQuickItem *> &roots)
{
    QStringList found;
    if (!m_text || !m_textEdit || !m_textInput || !m_rectangle)
        found << u"the text and rectangle types could not be made"_qs;
    if (m_themeColours.size() < 10)
        found << u"the theme's colours were not read"_qs;
    for (QQuickItem *root : roots) {
        if (root)
            visit(root, found);
    }
    return found;
}

void ScreenLook::checkColour(const QQuickItem *item, const QString &what, QRgb colour, QStringList &faults)
{
    if (qAlpha(colour) == 0 || m_themeColours.contains(colour))
        return;
    const QString key = declaringFile(item) + u'|' + hex(colour);
    if (kOwnColours.contains(key))
        return;
    faults << u"%1: %2 %3 is not a colour of the theme"_qs.arg(where(item), what, hex(colour));
}

void ScreenLook::visit(QQuickItem *item, QStringList &faults)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    const auto colourOf = [](const QObject *object, const char *name) { return object->property(name).value<QColor>().rgba(); };
    if (shows(item)) {
        if (isText(item)) {
            // A TextInput has no format: it never reads markup.
            const QVariant format = item->property("textFormat");
            if (format.isValid() && format.toInt() != kPlainText)
                faults << u"%1: draws \"%2\" in format %3, not plain text"_qs.arg(
                    where(item), item->property("text").toString().left(40)).arg(format.toInt());
            if (!item->property("text").toString().isEmpty())
                checkColour(item, u"text colour"_qs, colourOf(item, "color"), faults);
        } else if (item->metaObject()->inherits(m_rectangle)) {
            const QJSValue gradient = item->property("gradient").value<QJSValue>();
            if (QObject *stops = gradient.toQObject()) {
                QQmlListReference list(stops, "stops");
                for (qsizetype i = 0; i < list.count(); ++i)
                    checkColour(item, u"gradient"_qs, colourOf(list.at(i), "color"), faults);
            } else {
                checkColour(item, u"colour"_qs, colourOf(item, "color"), faults);
            }
            // A border left at its default (1 pixel of black) is not drawn.
            const QObject *border = item->property("border").value<QObject *>();
            const bool drawn = border && border->property("width").toReal() > 0
                && !(border->property("width").toReal() == 1 && colourOf(border, "color") == qRgb(0, 0, 0));
            if (drawn)
                checkColour(item, u"border"_qs, colourOf(border, "color"), faults);
        } else if (const auto *icon = qobject_cast<const VectorIcon *>(item)) {
            QQmlListReference paths(const_cast<VectorIcon *>(icon), "paths");
            for (qsizetype i = 0; i < paths.count(); ++i) {
                const QObject *path = paths.at(i);
                checkColour(item, u"icon fill"_qs, colourOf(path, "fillColor"), faults);
                if (path->property("strokeWidth").toReal() > 0)
                    checkColour(item, u"icon stroke"_qs, colourOf(path, "strokeColor"), faults);
            }
        } else if (qobject_cast<const TintedIcon *>(item)) {
            checkColour(item, u"tint"_qs, colourOf(item, "color"), faults);
        }
    }
    for (QQuickItem *child : item->childItems())
        visit(child, faults);
}

ScreenLook::TextSizes ScreenLook::textSizes(const QList<QQuickItem *> &roots) const
{
    TextSizes sizes;
    std::function<void(QQuickItem *)> collect = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() <= 0)
            return;
        if (isText(item) && shows(item))
            sizes.append({item, item->property("font").value<QFont>().pixelSize()});
        for (QQuickItem *child : item->childItems())
            collect(child);
    };
    for (QQuickItem *root : roots) {
        if (root)
            collect(root);
    }
    return sizes;
}

QStringList ScreenLook::sizeFaults(const TextSizes &before, qreal scale)
{
    QStringList faults;
    for (const auto &[item, size] : before) {
        if (!item)
            continue;
        const int now = item->property("font").value<QFont>().pixelSize();
        if (size <= 0 || now != qRound(size * scale))
            faults << u"%1: text size %2 became %3 at scale %4: it does not follow the theme"_qs.arg(
                where(item)).arg(size).arg(now).arg(scale);
    }
    return faults;
}

} // namespace plivet::test
