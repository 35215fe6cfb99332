#include "AlbumPage.h"

#include "AlbumModel.h"

namespace plivet {

AlbumPage::AlbumPage(std::optional<bool> needCamera, std::optional<qint64> maxCount,
                     std::optional<QStringList> selectedPath)
    : m_needCamera(needCamera)
    , m_maxCount(maxCount)
    , m_selectedPath(std::move(selectedPath))
    , m_model(new AlbumModel(needCamera, maxCount, m_selectedPath, this))
    , m_state(new AlbumState(m_model, this))
{
}

void AlbumPage::initState(QQuickItem *context)
{
    Page::initState(context);
    m_state->initState(context);
}

void AlbumPage::dispose()
{
    m_state->dispose();
}

} // namespace plivet
