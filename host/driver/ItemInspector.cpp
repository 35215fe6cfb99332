#include "host/driver/ItemInspector.h"

#include "host/driver/AccessibleItems.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace plivethost {

namespace {

bool showsText(const QQuickItem *item)
{
    return item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit") || item->inherits("QQuickText");
}

// A tappable item is a control of its own unless a text says what it does: the text is then
// what the dump lists (a MouseArea inside a "取消" label).
bool isControl(QQuickItem *item)
{
    if (!accessible::reactsToTaps(item) || accessible::insideIgnored(item))
        return false;
    const QAccessibleInterface *owner = accessible::owner(item);
    const auto *ownerItem = owner ? qobject_cast<const QQuickItem *>(owner->object()) : nullptr;
    return !ownerItem || !showsText(ownerItem);
}

std::optional<ItemInspector::Kind> kindOf(QQuickItem *item)
{
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return ItemInspector::Kind::Input;
    if (item->inherits("QQuickText"))
        return ItemInspector::Kind::Text;
    if (item->inherits("QQuickImage"))
        return ItemInspector::Kind::Image;
    if (isControl(item))
        return ItemInspector::Kind::Control;
    return std::nullopt;
}

// What a screen reader says for the item: its own element, the element it is folded into
// (a label marked ignored inside a button or a toast), or the control it lies in.
void addAccessible(QQuickItem *item, plivet::Json &out)
{
    QAccessibleInterface *iface = nullptr;
    if (accessible::insideIgnored(item)) {
        iface = accessible::owner(item);
    } else if (iface = QAccessible::queryAccessibleInterface(item); !iface || !iface->isValid()) {
        iface = accessible::owner(item);
        if (iface && !accessible::isActionable(iface->role()))
            iface = nullptr; // a page or a list around it does not speak for the item
    }
    out["role"] = iface ? accessible::roleName(iface->role()).toStdString() : "none";
    out["a11y"] = iface ? iface->text(QAccessible::Name).toStdString() : "";
    if (iface && iface->state().checkable)
        out["checked"] = bool(iface->state().checked);
}

QString colorText(const QVariant &value)
{
    const QColor color = value.value<QColor>();
    return u'#' + color.name(QColor::HexArgb).mid(1).toUpper();
}

} // namespace

void ItemInspector::collect(QQuickItem *item, qreal opacity, QRectF clip, std::vector<Shown> &out) const
{
    if (!item->isVisible())
        return;
    opacity *= item->opacity();
    if (opacity <= 0.0)
        return;
    // A text field's bounding rectangle is that of its text, which is empty (and, aligned to
    // the right, outside the field's clip) while nothing is typed: a field is its whole box.
    const auto kind = kindOf(item);
    const QRectF own = kind == Kind::Input ? QRectF(0, 0, item->width(), item->height()) : item->boundingRect();
    const QRectF rect = item->mapRectToScene(own);
    if (item->clip())
        clip = clip.intersected(rect);
    if (clip.isEmpty())
        return;
    if (kind) {
        const QRectF visible = rect.intersected(clip);
        if (!visible.isEmpty() || *kind == Kind::Input) {
            Shown shown{item, *kind, rect};
            const bool empty = (*kind == Kind::Text && shownText(shown).isEmpty())
                               || (*kind == Kind::Image && item->property("source").toUrl().isEmpty());
            if (!empty && !visible.isEmpty())
                out.push_back(shown);
        }
    }
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    for (QQuickItem *child : children)
        collect(child, opacity, clip, out);
}

std::vector<ItemInspector::Shown> ItemInspector::shownItems() const
{
    std::vector<Shown> out;
    if (!m_window)
        return out;
    accessible::switchOn();
    const QRectF windowRect(QPointF(0, 0), m_window->size());
    collect(m_window->contentItem(), 1.0, windowRect, out);
    return out;
}

QString ItemInspector::shownText(const Shown &shown)
{
    return shown.item->property("text").toString();
}

QQuickItem *ItemInspector::topmostWithText(const QString &text) const
{
    QQuickItem *found = nullptr;
    for (const Shown &shown : shownItems()) {
        if ((shown.kind == Kind::Text || shown.kind == Kind::Input) && shownText(shown) == text)
            found = shown.item;
    }
    return found;
}

QQuickItem *ItemInspector::inputWithHint(const QString &hint) const
{
    for (const Shown &shown : shownItems()) {
        if (shown.kind == Kind::Input && shown.item->property("placeholderText").toString() == hint)
            return shown.item;
    }
    return nullptr;
}

plivet::Json ItemInspector::describe(const Shown &shown)
{
    QQuickItem *item = shown.item;
    qreal opacity = 1.0;
    for (QQuickItem *i = item; i; i = i->parentItem())
        opacity *= i->opacity();
    plivet::Json out = plivet::Json::object();
    switch (shown.kind) {
    case Kind::Text:
        out["kind"] = "text";
        out["text"] = shownText(shown).toStdString();
        break;
    case Kind::Input:
        out["kind"] = "input";
        out["text"] = shownText(shown).toStdString();
        out["hint"] = item->property("placeholderText").toString().toStdString();
        break;
    case Kind::Image:
        out["kind"] = "image";
        out["source"] = item->property("source").toUrl().toString().toStdString();
        break;
    case Kind::Control:
        out["kind"] = "control";
        break;
    }
    addAccessible(item, out);
    out["x"] = std::lround(shown.rect.x());
    out["y"] = std::lround(shown.rect.y());
    out["w"] = std::lround(shown.rect.width());
    out["h"] = std::lround(shown.rect.height());
    if (shown.kind == Kind::Text || shown.kind == Kind::Input) {
        out["color"] = colorText(item->property("color")).toStdString();
        out["pixelSize"] = item->property("font").value<QFont>().pixelSize();
    }
    out["opacity"] = std::round(opacity * 1000.0) / 1000.0;
    if (!item->objectName().isEmpty())
        out["name"] = item->objectName().toStdString();
    return out;
}

} // namespace plivethost
