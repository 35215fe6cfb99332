/*
 * Presents the grid's pictures as a flat list whose row number is the picture index, holding no
 * data of its own. Reads are mapped to the matching grid cell, and the grid's reset, growth and
 * change signals are translated into the same signals for these rows.
 */
#include "album/page/AlbumPreviewPages.h"

#include "album/page/AlbumGridModel.h"

namespace plivet {

AlbumPreviewPages::AlbumPreviewPages(AlbumGridModel *grid, QObject *parent)
    : QAbstractListModel(parent)
    , m_grid(grid)
{
    connect(grid, &QAbstractItemModel::modelAboutToBeReset, this, &AlbumPreviewPages::beginResetModel);
    connect(grid, &QAbstractItemModel::modelReset, this, &AlbumPreviewPages::endResetModel);
    // The end of the range is exclusive here but inclusive in beginInsertRows: growing from 48 to
    // 5048 inserts rows 48 to 5047.
    connect(grid, &AlbumGridModel::picturesAboutToGrow, this,
            [this](int from, int to) { beginInsertRows({}, from, to - 1); });
    connect(grid, &AlbumGridModel::picturesGrown, this, &AlbumPreviewPages::endInsertRows);
    connect(grid, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                // A first cell with a negative picture index makes the range start at page 0. If
                // the last cell's index is negative too, the range is empty and nothing is
                // emitted.
                const int from = qMax(0, m_grid->pictureIndex(first.row()) < 0 ? 0 : m_grid->pictureIndex(first.row()));
                const int to = m_grid->pictureIndex(last.row());
                if (to >= from)
                    Q_EMIT dataChanged(index(from), index(to), roles);
            });
}

int AlbumPreviewPages::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_grid ? 0 : m_grid->pictureCount();
}

QVariant AlbumPreviewPages::data(const QModelIndex &index, int role) const
{
    if (!m_grid || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_grid->data(m_grid->index(m_grid->rowOfPicture(index.row())), role);
}

QHash<int, QByteArray> AlbumPreviewPages::roleNames() const
{
    return m_grid ? m_grid->roleNames() : QHash<int, QByteArray>();
}

} // namespace plivet
