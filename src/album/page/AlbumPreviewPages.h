#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace plivet {

class AlbumGridModel;

// The pages of the full-screen preview: the grid's picture cells without the camera tiles,
// read through the grid model when a page is drawn, so nothing is made per picture up front.
// It follows the grid: a new list resets it, changed cells change the same pages.
class AlbumPreviewPages : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the album page")

public:
    explicit AlbumPreviewPages(AlbumGridModel *grid, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    QPointer<AlbumGridModel> m_grid;
};

} // namespace plivet
