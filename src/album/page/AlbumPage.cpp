#include "album/page/AlbumPage.h"

#include "album/page/AlbumModel.h"
#include "bridge/ModuleFiles.h"

namespace plivet {

AlbumPage::AlbumPage(std::optional<bool> needCamera, std::optional<qint64> maxCount,
                     std::optional<QStringList> selectedPath)
    : m_model(new AlbumModel(needCamera, maxCount, std::move(selectedPath), this))
    , m_state(new AlbumState(m_model, this))
{
}

std::optional<bool> AlbumPage::needCamera() const
{
    return m_model->needCamera();
}

std::optional<qint64> AlbumPage::maxCount() const
{
    return m_model->maxCount();
}

const std::optional<QStringList> &AlbumPage::selectedPath() const
{
    return m_model->selectedPath();
}

QUrl AlbumPage::source() const
{
    return moduleFile(u"album/page/AlbumPageView.qml");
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

bool AlbumPage::handleBack()
{
    return m_state->closePreview();
}

} // namespace plivet
