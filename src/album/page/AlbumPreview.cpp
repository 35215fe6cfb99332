/*
 * Tracks one picture index, where -1 means closed, and derives position, grid row and selection
 * mark from it through the grid model. Opening, swiping and closing each change the index first,
 * then read the mark again, then emit their signals, so listeners see matching values. Grid
 * signals keep an open preview up to date or close it.
 */
#include "album/page/AlbumPreview.h"

#include "album/page/AlbumGridModel.h"
#include "common/i18n/Language.h"

namespace plivet {

AlbumPreview::AlbumPreview(AlbumGridModel *grid, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_pages(new AlbumPreviewPages(grid, this))
{
    // The pages object connected to the grid first, in the initialiser list, so its own reset has
    // ended before the preview closes.
    connect(grid, &QAbstractItemModel::modelReset, this, &AlbumPreview::close);
    // A later page of the scan: the shown picture stays, "N/M" counts the new pictures.
    connect(grid, &AlbumGridModel::picturesGrown, this, [this] {
        if (isOpen())
            Q_EMIT indexChanged();
    });
    // "N/M" is written in the language's locale.
    connect(&Language::instance(), &Language::changed, this, [this] {
        if (isOpen())
            Q_EMIT indexChanged();
    });
    // Marks and late paths change cells in place; the shown picture's mark follows.
    connect(grid, &QAbstractItemModel::dataChanged, this, [this] {
        if (isOpen())
            readMark();
    });
}

int AlbumPreview::count() const
{
    return m_grid ? m_grid->pictureCount() : 0;
}

QString AlbumPreview::position() const
{
    // The index counts from 0 and the text from 1: index 0 of 48 pictures gives "1/48" in the
    // language's digits.
    return isOpen() ? u"%1/%2"_qs.arg(Language::number(m_index + 1), Language::number(count())) : QString();
}

int AlbumPreview::gridRow() const
{
    return isOpen() && m_grid ? m_grid->rowOfPicture(m_index) : -1;
}

bool AlbumPreview::openAt(int row)
{
    if (!m_grid || m_grid->kindAt(row) != AlbumGridModel::Kind::Picture)
        return false;
    // Opening while already open just moves to the other picture, so openChanged stays silent
    // then.
    const bool wasOpen = isOpen();
    showPicture(m_grid->pictureIndex(row));
    if (!wasOpen && isOpen())
        Q_EMIT openChanged();
    return isOpen();
}

void AlbumPreview::showPicture(int index)
{
    // An index out of range or already shown is ignored, so a view that reports the current page
    // back causes no further signals.
    if (index < 0 || index >= count() || index == m_index)
        return;
    m_index = index;
    readMark();
    Q_EMIT indexChanged();
}

bool AlbumPreview::close()
{
    if (!isOpen())
        return false;
    // With the index at -1, gridRow gives -1 and readMark clears all three mark values.
    m_index = -1;
    readMark();
    Q_EMIT indexChanged();
    Q_EMIT openChanged();
    return true;
}

void AlbumPreview::readMark()
{
    const int row = gridRow();
    // A swipe can reach a picture that openAt would refuse; it is shown, but not as selectable.
    const bool selectable = row >= 0 && m_grid->kindAt(row) == AlbumGridModel::Kind::Picture;
    const bool selected = selectable && m_grid->data(m_grid->index(row), AlbumGridModel::SelectedRole).toBool();
    const int choice = selectable ? m_grid->data(m_grid->index(row), AlbumGridModel::ChoiceRole).toInt() : 0;
    if (selected == m_selected && selectable == m_selectable && choice == m_choice)
        return;
    m_selected = selected;
    m_choice = choice;
    m_selectable = selectable;
    Q_EMIT markChanged();
}

} // namespace plivet
