#include "album/page/AlbumModel.h"

#include <QCoreApplication>

#include "album/AlbumClosing.h"
#include <plivet/Platform.h>
#include "common/async/Errors.h"
#include "common/console/Console.h"
#include "common/i18n/Language.h"
#include "common/toast/Toast.h"
#include "plugin/VessikPlivetPlugin.h"
#include "album/repository/AlbumRepository.h"

namespace plivet {

AlbumModel::AlbumModel(std::optional<bool> needCamera, std::optional<qint64> maxCount,
                       std::optional<QStringList> selectedPath, QObject *parent)
    : BaseModel(parent)
    , m_nowDir(kAllImagesKey)
    , m_needCamera(needCamera)
    , m_maxCount(maxCount)
    , m_selectedPath(std::move(selectedPath))
    , m_isAndroid(Platform::isAndroid())
{
    if (m_selectedPath && !m_selectedPath->isEmpty())
        m_selection = AlbumSelection(*m_selectedPath);
    connect(&Language::instance(), &Language::changed, this, &AlbumModel::_onLanguageChanged);
}

QString allImagesName()
{
    return QCoreApplication::translate("plivet::AlbumModel", "全部相片");
}

void AlbumModel::_onLanguageChanged()
{
    if (!m_guard.isOpen() || !m_scanned)
        return;
    for (DirBean &dir : m_dirList) {
        if (dir.dirKey == kAllImagesKey)
            dir.dirName = allImagesName();
    }
    if (m_nowDir == kAllImagesKey)
        m_titleData.notifyView(allImagesName());
    if (m_showPop)
        m_dirLive.notifyView(m_dirList);
}

AlbumModel::~AlbumModel()
{
    if (m_eventSubscription)
        m_eventSubscription->cancel();
}

// Every listener below goes through m_guard: nothing reaches the model once it is disposed
// or gone, and nothing else in the model checks for that.
void AlbumModel::initScanImages(QQuickItem *context)
{
    if (!m_guard.isOpen())
        return;
    if (m_isAndroid) {
        m_eventSubscription = VessikPlivetPlugin::eventChannel().receiveBroadcastStream().listen(
            m_guard.wrap([this](const ChannelValue &event) { _onEvent(event); }),
            m_guard.wrap([this](const std::exception_ptr &error) { _onError(error); }));
    }
    QPointer<QQuickItem> page(context);
    // From the reply's arrival until its result is applied, update events wait (see _onEvent).
    const auto onReading = m_guard.wrap([this] { m_readingScan = true; });
    AlbumRepository::getInstance().scanPhoneImg(onReading).listen(
        m_guard.wrap([this](ScanImageMap result) {
            _onScan(std::move(result));
            _applyHeldEvents();
        }),
        m_guard.wrap([this, page](const std::exception_ptr &error) {
            const QString text = errorText(error);
            Toast::show(page.data(), text);
            Console::print(text);
            _applyHeldEvents();
        }));
}

void AlbumModel::_applyHeldEvents()
{
    m_readingScan = false;
    while (!m_heldEvents.empty()) {
        const ChannelValue event = std::move(m_heldEvents.front());
        m_heldEvents.pop_front();
        _onEvent(event);
    }
}

void AlbumModel::_onScan(ScanImageMap result)
{
    m_imageMap = std::make_shared<ScanImageMap>(std::move(result));
    m_scanned = true;
    m_dirList.clear();
    m_dirIndex.clear();
    for (const ScanImageMap::Entry &dir : std::as_const(*m_imageMap)) {
        if (dir.items.isEmpty())
            continue;
        QString name = dir.key;
        if (dir.key == kAllImagesKey) {
            name = allImagesName();
            m_titleData.notifyView(name);
        }
        m_dirIndex.insert(dir.key, m_dirList.size());
        m_dirList.append(DirBean{name, _cover(dir.items), dir.items.size(), dir.key});
    }
    if (m_nowDir != kAllImagesKey) { // restored into a directory
        if (m_dirIndex.contains(m_nowDir))
            m_titleData.notifyView(nowDirName());
        else
            m_nowDir = kAllImagesKey;
    }
    if (m_showPop) // opened while the scan was still running: it fills in now
        m_dirLive.notifyView(m_dirList);
    // Also published here (not only after an update event), so the grid leaves its loading
    // state on every platform.
    _pushNowDir();
}

std::optional<QString> AlbumModel::_cover(const ScanImageMap::Items &items)
{
    // A path that is still empty names no file yet.
    std::optional<QString> path = items.isEmpty() ? std::nullopt : items.path(0);
    if (path && path->isEmpty())
        return std::nullopt;
    return path;
}

void AlbumModel::_onEvent(const ChannelValue &event)
{
    if (m_readingScan) { // the event refers to the scan being read: it comes after it
        m_heldEvents.push_back(event);
        return;
    }
    bool coverChanged = false;
    if (const ChannelValue::Map *dirs = event.asMap()) {
        for (const auto &[key, news] : *dirs) {
            const QString *dir = key.asString();
            // A key that comes twice counts with its last list, as a map read from the wire keeps it.
            if (!dir || event.value(*dir) != &news || !news.asList())
                continue;
            ScanImageMap::Items *items = m_imageMap->find(*dir);
            if (!items)
                continue;
            const ChannelValue::List &list = *news.asList();
            const qsizetype count = qMin(items->size(), qsizetype(list.size()));
            for (qsizetype i = 0; i < count; ++i) {
                const ChannelValue &element = list[std::size_t(i)];
                if (!element.isMap())
                    continue;
                const ChannelValue *newPath = element.value(u"path");
                const QString *text = newPath ? newPath->asString() : nullptr;
                if (!text)
                    continue;
                if (const std::optional<QString> known = items->path(i); known && !known->isEmpty())
                    continue; // a known path is never replaced
                items->setPath(i, *text);
                if (*dir == m_nowDir)
                    ++m_pathRevision;
                if (i == 0) { // the directory's cover is its first picture
                    if (auto entry = m_dirIndex.constFind(*dir); entry != m_dirIndex.constEnd()) {
                        m_dirList[*entry].pic = _cover(*items);
                        coverChanged = true;
                    }
                }
            }
        }
    }
    if (coverChanged && m_showPop) // the open pop-up shows the new cover
        m_dirLive.notifyView(m_dirList);
    _pushNowDir();
}

void AlbumModel::_onError(const std::exception_ptr &error)
{
    Console::print(u"ERROR "_qs + errorText(error));
}

void AlbumModel::_pushNowDir()
{
    const ScanImageMap::Items *items = m_imageMap->find(m_nowDir);
    if (!items) {
        // Before the scan there is nothing to show yet; after it, a scan without this
        // directory shows as empty rather than loading for ever.
        m_albumLive.notifyView(m_scanned ? std::optional(AlbumPictureList()) : std::nullopt);
        return;
    }
    // A view that shares the map's ownership, so it stays valid whatever the model does later.
    m_albumLive.notifyView(AlbumPictureList(std::shared_ptr<const ScanImageMap::Items>(m_imageMap, items)));
}

QString AlbumModel::nowDirName() const
{
    return m_nowDir == kAllImagesKey ? allImagesName() : m_nowDir;
}

void AlbumModel::selectDir(qsizetype index)
{
    if (!m_guard.isOpen() || index < 0 || index >= m_dirList.size())
        return;
    const DirBean &dir = m_dirList[index];
    m_titleData.notifyView(dir.dirName);
    m_nowDir = dir.dirKey; // by key: a real directory named like the all-pictures entry stays itself
    m_dirLive.notifyView(std::nullopt);
    m_showPop = false;
    _pushNowDir();
}

void AlbumModel::changPopState()
{
    if (!m_guard.isOpen())
        return;
    if (m_showPop) {
        m_showPop = false;
        m_dirLive.notifyView(std::nullopt);
    } else {
        m_showPop = true;
        m_dirLive.notifyView(m_dirList);
    }
    m_titleData.notifyView(nowDirName());
}

std::optional<QString> AlbumModel::selectionKey(const ScanImageItem &picture) const
{
    return m_isAndroid ? picture.realPath : picture.path;
}

bool AlbumModel::isSelect(qsizetype index) const
{
    const auto &list = m_albumLive.value();
    if (m_selection.isEmpty() || !list || !list->hasIndex(index))
        return false;
    const std::optional<QString> key = selectionKey(list->at(index));
    return key && m_selection.contains(*key);
}

bool AlbumModel::isFullSelect() const
{
    // Without a limit the selection is never full.
    return m_maxCount && m_selection.size() == *m_maxCount;
}

void AlbumModel::_showLimit(QQuickItem *context) const
{
    Toast::show(context, Language::counted("plivet::AlbumModel", QT_TRANSLATE_N_NOOP("plivet::AlbumModel", "最多选择%1张图片"),
                                           m_maxCount.value_or(0)));
}

void AlbumModel::clickItem(QQuickItem *context, qsizetype index)
{
    const auto &list = m_albumLive.value();
    if (!m_guard.isOpen() || !list || !list->hasIndex(index))
        return;
    const std::optional<QString> key = selectionKey(list->at(index));
    if (!key) // a picture without a key cannot be told apart from others: it is not selectable
        return;
    if (!m_selection.removeFirst(*key)) {
        if (m_maxCount && m_selection.size() >= *m_maxCount) {
            _showLimit(context);
            return;
        }
        m_selection.append(*key);
    }
    ++m_selectionRevision;
    m_albumLive.notifyView(*list); // the same list again: the grid redraws its marks
}

bool AlbumModel::_refusesMore(QQuickItem *context) const
{
    if (!isFullSelect())
        return false;
    _showLimit(context);
    return true;
}

void AlbumModel::nativeCamera(QQuickItem *context)
{
    if (!m_guard.isOpen() || _refusesMore(context))
        return;
    _takePhoto(AlbumRepository::getInstance().nativeCamera(), context, true);
}

void AlbumModel::AiCamera(QQuickItem *context)
{
    if (!m_guard.isOpen() || _refusesMore(context))
        return;
    _takePhoto(AlbumRepository::getInstance().aiCamera(), context, false);
}

void AlbumModel::_takePhoto(const Stream<std::optional<QString>> &photo, QQuickItem *context, bool showFailure)
{
    QPointer<QQuickItem> page(context);
    photo.listen(
        m_guard.wrap([page](const std::optional<QString> &path) {
            if (path && !path->isEmpty())
                closeAlbumPage(page.data(), path, {*path});
            else
                Toast::show(page.data(), tr("没有拍摄照片"));
        }),
        m_guard.wrap([page, showFailure](const std::exception_ptr &error) {
            if (!showFailure)
                return;
            const QString text = errorText(error);
            Toast::show(page.data(), text);
            Console::print(text);
        }));
}

void AlbumModel::onNext(QQuickItem *context)
{
    if (!m_guard.isOpen())
        return;
    // The popped result stays the oldest choice; the host's listener gets all of them.
    closeAlbumPage(context, m_selection.isEmpty() ? QString(u""_qs) : m_selection.keys().first(), m_selection.keys());
}

void AlbumModel::restoreView(const QStringList &selection, const QString &dirKey)
{
    m_selection = AlbumSelection(selection);
    m_nowDir = dirKey.isEmpty() ? QString(kAllImagesKey) : dirKey;
    ++m_selectionRevision;
}

void AlbumModel::dispose()
{
    if (!m_guard.isOpen())
        return;
    m_guard.close();
    m_heldEvents.clear();
    if (m_eventSubscription)
        m_eventSubscription->cancel();
    m_albumLive.dispost();
    m_dirLive.dispost();
    m_titleData.dispost();
}

} // namespace plivet
