/*
 * Connects the view to the album model: it owns the grid, directory and preview objects, repeats
 * the model's signals, and turns taps on grid rows into model calls. The context given to
 * initState is kept and handed along with later taps, so initState comes first. Calls that need
 * the model do nothing when it is gone.
 */
#include "album/page/AlbumState.h"

#include "album/page/AlbumModel.h"

#include "album/AlbumClosing.h"

namespace plivet {

AlbumState::AlbumState(AlbumModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_title(LiveBinding::bind<QString>(model->titleData(), [](const QString &t) { return QVariant(t); }, this))
    , m_grid(new AlbumGridModel(model, this))
    , m_dirs(new AlbumDirModel(model, this))
    , m_preview(new AlbumPreview(m_grid, this))
{
    // The pop-up flag is read again when the title's value changes, and is announced only if it
    // differs from the last one read. The view's flag therefore changes together with the title.
    connect(m_title, &LiveBinding::valueChanged, this, [this] {
        const bool shown = m_model && m_model->showPop();
        if (shown != m_titlePopShown) {
            m_titlePopShown = shown;
            Q_EMIT titlePopShownChanged();
        }
    });
    connect(model, &AlbumModel::accessChanged, this, &AlbumState::accessChanged);
    connect(model, &AlbumModel::scanProgressChanged, this, &AlbumState::scanProgressChanged);
}

bool AlbumState::limitedAccess() const
{
    return m_model && m_model->access() == AlbumModel::Access::Limited;
}

bool AlbumState::accessDenied() const
{
    return m_model && m_model->access() == AlbumModel::Access::Denied;
}

bool AlbumState::scanIncomplete() const
{
    return m_model && m_model->scanProgress() == AlbumModel::ScanProgress::Incomplete;
}

void AlbumState::showImageSelection()
{
    if (m_model)
        m_model->showImageSelection();
}

void AlbumState::openAppSettings()
{
    if (m_model)
        m_model->openAppSettings();
}

void AlbumState::retryScan()
{
    if (m_model)
        m_model->rescan();
}

void AlbumState::initState(QQuickItem *context)
{
    m_context = context;
    if (m_model)
        m_model->initScanImages(context);
}

void AlbumState::dispose()
{
    if (m_model)
        m_model->dispose();
}

void AlbumState::cancel()
{
    // Closing goes straight to the page helper, without the model, so it works even when the model
    // is gone.
    closeAlbumPage(m_context, u""_qs, {});
}

void AlbumState::changPopState()
{
    if (m_model)
        m_model->changPopState();
}

void AlbumState::next()
{
    if (m_model)
        m_model->onNext(m_context);
}

void AlbumState::tapCell(int row)
{
    if (!m_model)
        return;
    // Grid rows include the camera tiles, whereas the model counts pictures alone, so a picture's
    // row is converted before clickItem.
    switch (m_grid->kindAt(row)) {
    case AlbumGridModel::Kind::NativeCamera:
        m_model->nativeCamera(m_context);
        break;
    case AlbumGridModel::Kind::AiCamera:
        m_model->AiCamera(m_context);
        break;
    case AlbumGridModel::Kind::Picture:
        m_model->clickItem(m_context, m_grid->pictureIndex(row));
        break;
    case AlbumGridModel::Kind::NoPath: // a picture without a path takes no taps
        break;
    }
}

void AlbumState::selectDir(int row)
{
    if (m_model)
        m_model->selectDir(row);
}

void AlbumState::previewCell(int row)
{
    // Once the picture list is closed for updates, no preview opens.
    if (m_model && !m_model->albumLive().isClosed())
        m_preview->openAt(row);
}

void AlbumState::tapPreviewed()
{
    // The row is -1 while the preview is closed, which drops the tap. Otherwise it takes the same
    // path as a tap in the grid, so the selection limit and the refusal of pictures without a path
    // hold here too.
    if (const int row = m_preview->gridRow(); row >= 0)
        tapCell(row);
}

bool AlbumState::closePreview()
{
    // The result tells the page whether the back press was used up.
    return m_preview->close();
}

} // namespace plivet
