#include "album/page/AlbumPage.h"

#include "album/page/AlbumModel.h"
#include "app/ParamReader.h"
#include "bridge/PageContainer.h"
#include "bridge/ModuleFiles.h"
#include "bridge/ViewScroll.h"
#include "common/console/Console.h"
#include "common/json/Json.h"

namespace plivet {

namespace {
const QString kGridName = u"albumGrid"_qs; // the grid the view draws the pictures in
}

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
    if (const PageContainer *container = PageContainer::of(context))
        m_model->setNumberedChoice(ParamReader(container->params()).boolean("numberedChoice").value_or(false));
    m_state->initState(context);
    ViewScroll::restore(context, kGridName, m_restoredScroll); // once the scan has filled the grid
}

QByteArray AlbumPage::saveState() const
{
    Json selection = Json::array();
    for (const QString &key : m_model->selectedList())
        selection.push_back(toStd(key));
    const Json state{{"selection", std::move(selection)},
                     {"dir", toStd(m_model->nowDir())},
                     {"scroll", ViewScroll::offsetOf(context(), kGridName)}};
    const std::vector<std::uint8_t> bytes = Json::to_cbor(state);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

void AlbumPage::restoreState(const QByteArray &state)
{
    const Json saved = Json::from_cbor(state.constBegin(), state.constEnd(), true, false);
    const auto selection = saved.is_object() ? saved.find("selection") : saved.end();
    const auto dir = saved.is_object() ? saved.find("dir") : saved.end();
    if (saved.is_discarded() || !saved.is_object() || selection == saved.end() || !selection->is_array()
        || dir == saved.end() || !dir->is_string()) {
        Console::print(u"album: the saved state is not readable; the page opens as new"_qs);
        return;
    }
    QStringList keys;
    for (const Json &key : *selection) {
        if (key.is_string())
            keys.append(toQString(key.get<std::string>()));
    }
    m_model->restoreView(keys, toQString(dir->get<std::string>()));
    if (const auto scroll = saved.find("scroll"); scroll != saved.end() && scroll->is_number())
        m_restoredScroll = scroll->get<double>();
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
