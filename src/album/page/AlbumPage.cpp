/*
 * Builds the picker's model and the state object its view binds to, and passes the page's life
 * cycle on to them. Starting, disposing and back handling go through the state, while parameters
 * and saved choices are read from and written to the model. restoreState has to run before
 * initState, because initState starts the scan and uses the scroll offset kept there.
 */
#include "album/page/AlbumPage.h"

#include "album/page/AlbumModel.h"
#include "app/ParamReader.h"
#include "bridge/PageContainer.h"
#include "bridge/ModuleFiles.h"
#include "bridge/ViewScroll.h"
#include "common/console/Diagnostics.h"
#include "album/page/AlbumSavedState.h"

namespace plivet {

namespace {
const QString kGridName = u"albumGrid"_qs; // the grid the view draws the pictures in
}

AlbumPage::AlbumPage(std::optional<bool> needCamera, std::optional<qint64> maxCount,
                     std::optional<QStringList> selectedPath)
    : m_model(new AlbumModel(needCamera, maxCount, std::move(selectedPath), this))
    , m_state(new AlbumState(m_model, this))
{
    // takesBack answers from the preview's open flag, so each change of that flag also changes the
    // back prediction.
    connect(m_state->preview(), &AlbumPreview::openChanged, this, &Page::backPredictionChanged);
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
    // Set before the state starts the scan below; a missing container or parameter leaves the
    // choice unnumbered.
    if (const PageContainer *container = PageContainer::of(context))
        m_model->setNumberedChoice(ParamReader(container->params()).boolean("numberedChoice").value_or(false));
    m_state->initState(context);
    ViewScroll::restore(context, kGridName, m_restoredScroll); // once the scan has filled the grid
}

QByteArray AlbumPage::saveState() const
{
    // The offset is read from the live grid, so this needs the page's context.
    return writeAlbumState({m_model->selectedList(), m_model->nowDir(), ViewScroll::offsetOf(context(), kGridName)});
}

void AlbumPage::restoreState(const QByteArray &state)
{
    QString why;
    std::optional<AlbumSavedState> saved = readAlbumState(state, &why);
    // Unreadable bytes change nothing: selection, directory and scroll keep their initial values.
    if (!saved) {
        Diagnostics::warn(lcState(), u"album: the saved state is not readable (%1); the page opens as new"_qs.arg(why));
        return;
    }
    m_model->restoreView(saved->selection, saved->dir);
    m_restoredScroll = saved->scroll;
}

void AlbumPage::dispose()
{
    m_state->dispose();
}

bool AlbumPage::handleBack()
{
    return m_state->closePreview();
}

bool AlbumPage::takesBack() const
{
    return m_state->preview()->isOpen();
}

} // namespace plivet
