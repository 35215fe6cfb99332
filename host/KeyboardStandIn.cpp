/*
 * Paints a mock keyboard as an item inside the window's content item and keeps it on the bottom
 * edge. The first call for a window creates the item and ties it to the content item's size; later
 * calls find it by name and only adjust and repaint it.
 */
#include "host/KeyboardStandIn.h"

#include <QPainter>
#include <QQuickPaintedItem>
#include <QQuickWindow>

namespace plivethost {

namespace {

const QString kName = u"keyboardStandIn"_qs;

// Four rows of keys on the grey of a light system keyboard.
class KeyboardDrawing : public QQuickPaintedItem
{
public:
    using QQuickPaintedItem::QQuickPaintedItem;

    void paint(QPainter *painter) override
    {
        painter->fillRect(boundingRect(), QColor(0xD1, 0xD4, 0xDA));
        painter->setRenderHint(QPainter::Antialiasing);
        constexpr int kRows = 4;
        constexpr int kKeysPerRow[kRows] = {10, 9, 9, 5};
        const qreal rowHeight = (height() - 12) / kRows;
        for (int row = 0; row < kRows; ++row) {
            const int keys = kKeysPerRow[row];
            // A key takes a tenth of the width less margins, and shorter rows are centred: at
            // width 360 a key takes 35.4, and a row of nine starts at 20.7.
            const qreal keyWidth = (width() - 6) / 10;
            const qreal left = (width() - keys * keyWidth) / 2;
            for (int key = 0; key < keys; ++key) {
                const qreal wide = row == kRows - 1 && key == keys / 2 ? 4 : 1; // the space bar
                const QRectF rect(left + key * keyWidth + 3, 6 + row * rowHeight + 4, keyWidth * wide - 6,
                                  rowHeight - 8);
                // Key 2 of the last row's five is four keys wide, so keys 3 and 4 would lie
                // beneath it and are skipped.
                if (row == kRows - 1 && key > keys / 2 && key < keys / 2 + 4)
                    continue; // under the space bar
                painter->setPen(Qt::NoPen);
                painter->setBrush(Qt::white);
                painter->drawRoundedRect(rect, 5, 5);
            }
        }
    }
};

} // namespace

void showKeyboardStandIn(QQuickWindow *window, qreal height)
{
    if (!window)
        return;
    QQuickItem *root = window->contentItem();
    auto *drawing = root->findChild<KeyboardDrawing *>(kName, Qt::FindDirectChildrenOnly);
    if (!drawing) {
        drawing = new KeyboardDrawing(root);
        drawing->setObjectName(kName);
        // Keeps the drawing above page containers put into the window later.
        drawing->setZ(1e6);
        // Along the window's bottom edge, whatever size the window takes.
        const auto place = [drawing, root] {
            drawing->setWidth(root->width());
            drawing->setY(root->height() - drawing->height());
        };
        QObject::connect(root, &QQuickItem::widthChanged, drawing, place);
        QObject::connect(root, &QQuickItem::heightChanged, drawing, place);
        QObject::connect(drawing, &QQuickItem::heightChanged, drawing, place);
    }
    drawing->setVisible(height > 0);
    drawing->setHeight(height);
    // Set here as well, because an unchanged height emits no signal and place would not run. At
    // height 260 in a window 640 high, y is 380.
    drawing->setWidth(root->width());
    drawing->setY(root->height() - height);
    drawing->update();
}

} // namespace plivethost
