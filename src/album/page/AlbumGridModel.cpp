/*
 * Turns the album's published picture list into grid rows, choosing for each push between a full
 * reset and the smallest change that shows it. The constructor takes over the current list and
 * counters before it starts listening, so later pushes have something to be compared with. A push
 * of the same list is then checked for growth, path changes, selection changes and the full state,
 * in that order. Selection answers are not stored here: data() asks the album for them on each
 * read.
 */
#include "album/page/AlbumGridModel.h"

#include "album/page/AlbumModel.h"

#include <QUrl>

namespace plivet {

AlbumGridModel::AlbumGridModel(AlbumModel *album, QObject *parent)
    : QAbstractListModel(parent)
    , m_album(album)
    , m_cameras(album->needCamera().value_or(true))
{
    m_list = album->albumLive().value();
    m_count = m_list ? int(m_list->size()) : 0;
    m_selectionRevision = album->selectionRevision();
    m_pathRevision = album->pathRevision();
    m_full = album->isFullSelect();
    album->albumLive().stream().listen([this](std::optional<AlbumPictureList> list) { apply(std::move(list)); }, {},
                                       {}, this);
}

void AlbumGridModel::apply(std::optional<AlbumPictureList> list)
{
    if (!m_album)
        return;
    const bool sameList = list && m_list && list->isSameListAs(*m_list);
    // A push without a list also lands here, even when none was shown before, because two absent
    // lists do not count as the same.
    if (!sameList) {
        beginResetModel();
        m_list = std::move(list);
        m_count = m_list ? int(m_list->size()) : 0;
        m_selectionRevision = m_album->selectionRevision();
        m_pathRevision = m_album->pathRevision();
        m_full = m_album->isFullSelect();
        endResetModel();
        Q_EMIT listChanged();
        return;
    }
    // m_list is not replaced here: it is a view of the same growing list, so its size already
    // includes the new pictures while m_count still holds what the view was told.
    if (const int count = int(m_list->size()); count > m_count)
        grow(count);
    if (const quint64 paths = m_album->pathRevision(); paths != m_pathRevision) {
        m_pathRevision = paths;
        changeAll({KindRole, SourceRole});
    }
    if (const quint64 selection = m_album->selectionRevision(); selection != m_selectionRevision) {
        m_selectionRevision = selection;
        // The order of choice only shows when the host asked for it.
        changeAll(numberedChoice() ? QList<int>{SelectedRole, ChoiceRole} : QList<int>{SelectedRole});
    }
    // While the selection is full a tap can only remove a picture, which ends the full state, so
    // veils need no update as long as this flag stays the same.
    if (const bool full = m_album->isFullSelect(); full != m_full) {
        m_full = full;
        changeAll({VeiledRole});
    }
}

void AlbumGridModel::grow(int count)
{
    // With cameras, growing from 0 to 3 pictures inserts rows 0 to 4, tiles included; growing from
    // 80 to 200 inserts rows 82 to 201.
    const int rows = rowCount();
    const int newRows = count + cameraCellsFor(count);
    Q_EMIT picturesAboutToGrow(m_count, count);
    beginInsertRows({}, rows, newRows - 1);
    // rowCount() reads m_count, so it must change between the begin and end calls.
    m_count = count;
    endInsertRows();
    Q_EMIT picturesGrown();
    Q_EMIT listChanged();
}

bool AlbumGridModel::numberedChoice() const
{
    return m_album && m_album->numberedChoice();
}

void AlbumGridModel::changeAll(const QList<int> &roles)
{
    // One range over every picture: the view applies it to the delegates that exist, so its
    // cost follows what is on screen, and every cell that shows a changed key is covered
    // (on Android two pictures may share one).
    const int first = cameraCells();
    const int last = rowCount() - 1;
    if (last >= first)
        Q_EMIT dataChanged(index(first), index(last), roles);
}

int AlbumGridModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_list)
        return 0;
    return m_count + cameraCells();
}

int AlbumGridModel::pictureIndex(int row) const
{
    // With camera tiles, row 5 is picture 3, while rows 0 and 1 turn negative and give -1.
    const int picture = row - cameraCells();
    return m_list && picture >= 0 && picture < m_count ? picture : -1;
}

AlbumGridModel::Kind AlbumGridModel::kindAt(int row) const
{
    if (row < cameraCells())
        return row == 0 ? Kind::NativeCamera : Kind::AiCamera;
    return shownPath(row) ? Kind::Picture : Kind::NoPath;
}

std::optional<QString> AlbumGridModel::shownPath(int row) const
{
    const int picture = pictureIndex(row);
    if (picture < 0)
        return std::nullopt;
    std::optional<QString> path = m_list->path(picture);
    // An empty path counts as none, so the cell becomes NoPath with an empty source.
    if (path && path->isEmpty())
        return std::nullopt;
    return path;
}

QVariant AlbumGridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    switch (role) {
    case KindRole:
        return int(kindAt(row));
    case SourceRole:
        if (const std::optional<QString> path = shownPath(row))
            return QUrl::fromLocalFile(*path);
        return QUrl();
    case SelectedRole:
        return m_album && pictureIndex(row) >= 0 && m_album->isSelect(pictureIndex(row));
    case ChoiceRole:
        return m_album && pictureIndex(row) >= 0 ? m_album->choiceNumber(pictureIndex(row)) : 0;
    case VeiledRole:
        return m_album && pictureIndex(row) >= 0 && m_album->isFullSelect() && !m_album->isSelect(pictureIndex(row));
    default:
        return {};
    }
}

QHash<int, QByteArray> AlbumGridModel::roleNames() const
{
    return {{KindRole, "kind"}, {SourceRole, "source"}, {SelectedRole, "selected"}, {VeiledRole, "veiled"},
            {ChoiceRole, "choice"}};
}

} // namespace plivet
