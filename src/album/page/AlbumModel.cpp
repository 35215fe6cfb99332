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
#include "bridge/PageContainer.h"
#include "plugin/ScanImagePlugn.h"

#include <QQuickWindow>
#include <QSet>

#include <algorithm>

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
    if (m_accessSubscription)
        m_accessSubscription->cancel();
}

// Every listener below goes through m_guard: nothing reaches the model once it is disposed
// or gone, and nothing else in the model checks for that.
void AlbumModel::initScanImages(QQuickItem *context)
{
    if (!m_guard.isOpen())
        return;
    m_context = context;
    if (const PageContainer *container = PageContainer::of(context))
        m_containerId = container->uniqueId();
    m_pageTimer.setSingleShot(true);
    if (m_pageTimer.interval() == 0)
        m_pageTimer.setInterval(kDefaultPageTimeoutMs);
    connect(&m_pageTimer, &QTimer::timeout, this, [this] {
        Console::print(u"album: a page of the scan did not come; the album shows the pictures so far"_qs);
        _finishScan(ScanProgress::Incomplete);
    });
    if (m_isAndroid) {
        m_eventSubscription = VessikPlivetPlugin::eventChannel().receiveBroadcastStream().listen(
            m_guard.wrap([this](const ChannelValue &event) { _onEvent(event); }),
            m_guard.wrap([this](const std::exception_ptr &error) { _onError(error); }));
    }
    // A native half that knows nothing of access states fails this listen: full access, silently.
    m_accessSubscription = VessikPlivetPlugin::accessChannel()
                               .receiveBroadcastStream(ChannelValue::Map{{u"containerId"_qs, m_containerId}})
                               .listen(m_guard.wrap([this](const ChannelValue &event) { _onAccess(event); }));
    _startScan();
}

void AlbumModel::_startScan()
{
    const quint64 generation = ++m_scanGeneration;
    m_pageTimer.stop();
    _setProgress(ScanProgress::Scanning);
    // Which chosen pictures the new scan still has is found where its answers are read.
    m_lookup = {};
    m_foundKeys.clear();
    m_rescanAnswered = false;
    if (m_keepSelectedOnScan)
        m_lookup = {m_selection.keys(), m_isAndroid};
    const auto current = [this, generation] { return generation == m_scanGeneration; };
    // From the reply's arrival until its result is applied, update events wait (see _onEvent).
    const auto onReading = m_guard.wrap([this, current] {
        if (current())
            m_readingScan = true;
    });
    AlbumRepository::getInstance().scanPhoneImg(m_containerId, kFirstPageSize, onReading, m_lookup).listen(
        m_guard.wrap([this, current](ScanAnswer answer) {
            if (current())
                _onFirstAnswer(std::move(answer));
        }),
        m_guard.wrap([this, current](const std::exception_ptr &error) {
            if (!current())
                return;
            _onScanFailure(error);
            _applyHeldEvents();
        }));
}

void AlbumModel::_onScanFailure(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const PlatformException &refused) {
        if (refused.code() == QLatin1StringView(PluginArgument::kPermissionDenied)) {
            _setAccess(Access::Denied);
            _finishScan(ScanProgress::Complete); // nothing more to read until access changes
            return;
        }
    } catch (...) {
    }
    _showFailure(error);
    // A first scan that fails keeps the loading state (nothing to show); a rescan keeps its pictures.
    if (m_scanned)
        _setProgress(ScanProgress::Incomplete);
}

void AlbumModel::_onFirstAnswer(ScanAnswer answer)
{
    const bool more = answer.paged && answer.more;
    m_scanned = !more;
    m_rescanAnswered = true;
    m_foundKeys.unite(QSet<QString>(answer.foundKeys.cbegin(), answer.foundKeys.cend()));
    _onScan(std::move(answer.images));
    _applyHeldEvents();
    if (more) {
        _setProgress(ScanProgress::Growing);
        _requestPageAfterFrame(answer.scan);
    } else {
        _finishScan(ScanProgress::Complete);
    }
}

void AlbumModel::_requestPageAfterFrame(const QString &scan)
{
    // The host makes the next page on its main thread: asked at once, it would hold back the
    // frame that shows the first one. A window that draws nothing now is not waited for long.
    QQuickWindow *window = m_context ? m_context->window() : nullptr;
    if (!window || !window->isExposed()) {
        _requestPage(scan);
        return;
    }
    const quint64 generation = m_scanGeneration;
    auto asked = std::make_shared<bool>(false);
    const auto ask = m_guard.wrap([this, generation, scan, asked] {
        if (*asked || generation != m_scanGeneration)
            return;
        *asked = true;
        _requestPage(scan);
    });
    connect(window, &QQuickWindow::frameSwapped, this, ask, Qt::SingleShotConnection);
    QTimer::singleShot(kFrameWaitMs, this, ask);
}

void AlbumModel::_requestPage(const QString &scan)
{
    m_readingScan = true; // events may refer to the page on its way: they come after it
    const quint64 generation = m_scanGeneration;
    const auto current = [this, generation] { return generation == m_scanGeneration && m_pageTimer.isActive(); };
    m_pageTimer.start();
    AlbumRepository::getInstance().scanPage(m_containerId, scan, kLaterPageSize, m_lookup).listen(
        m_guard.wrap([this, current](ScanAnswer answer) {
            if (!current())
                return;
            m_pageTimer.stop();
            m_foundKeys.unite(QSet<QString>(answer.foundKeys.cbegin(), answer.foundKeys.cend()));
            _onPage(std::move(answer.images));
            _applyHeldEvents();
            if (answer.more)
                _requestPage(answer.scan);
            else
                _finishScan(ScanProgress::Complete);
        }),
        m_guard.wrap([this, current](const std::exception_ptr &error) {
            if (!current())
                return;
            Console::print(errorText(error));
            _finishScan(ScanProgress::Incomplete);
        }));
}

void AlbumModel::_onPage(ScanImageMap page)
{
    const QStringList keys = page.keys();
    m_imageMap->append(std::move(page));
    bool dirsChanged = false;
    for (const QString &key : keys) {
        const ScanImageMap::Items *items = m_imageMap->find(key);
        if (const auto entry = m_dirIndex.constFind(key); entry != m_dirIndex.constEnd()) {
            dirsChanged = dirsChanged || m_dirList[*entry].picCount != items->size();
            m_dirList[*entry].picCount = items->size();
        } else if (!items->isEmpty()) {
            _addDir(key, *items);
            dirsChanged = true;
            if (key == m_nowDir) // restored into a directory that only this page brings
                m_titleData.notifyView(nowDirName());
        }
    }
    if (dirsChanged && m_showPop)
        m_dirLive.notifyView(m_dirList);
    _pushNowDir(); // the same list, longer: the grid adds rows
}

void AlbumModel::_finishScan(ScanProgress progress)
{
    ++m_scanGeneration; // a page still on its way is no longer awaited
    m_pageTimer.stop();
    const bool wasScanned = m_scanned;
    m_scanned = true;
    if (!m_dirIndex.contains(m_nowDir) && m_nowDir != kAllImagesKey) // restored into a directory it lacks
        m_nowDir = kAllImagesKey;
    if (m_keepSelectedOnScan) {
        m_keepSelectedOnScan = false;
        _keepSelectedWhatIsThere();
    }
    _setProgress(progress);
    if (!wasScanned)
        _pushNowDir();
    _applyHeldEvents();
}

void AlbumModel::_keepSelectedWhatIsThere()
{
    if (!m_rescanAnswered) // the pictures shown are still those of the scan before
        return;
    // A key chosen while the scan ran was looked for by nobody: it was on screen when chosen.
    const QSet<QString> lookedFor(m_lookup.keys.cbegin(), m_lookup.keys.cend());
    QStringList kept;
    for (const QString &key : m_selection.keys()) {
        if (m_foundKeys.contains(key) || !lookedFor.contains(key))
            kept << key;
    }
    if (kept.size() == m_selection.size())
        return;
    m_selection = AlbumSelection(kept);
    ++m_selectionRevision;
    _pushNowDir();
}

void AlbumModel::_showFailure(const std::exception_ptr &error) const
{
    const QString text = errorText(error);
    Toast::show(m_context.data(), text);
    Console::print(text);
}

void AlbumModel::_setProgress(ScanProgress progress)
{
    if (progress == m_scanProgress)
        return;
    m_scanProgress = progress;
    Q_EMIT scanProgressChanged();
}

void AlbumModel::_onAccess(const ChannelValue &event)
{
    const std::optional<Access> read = readAccessEvent(event);
    if (!read)
        return; // a state this module does not know changes nothing
    const Access access = *read;
    const Access before = m_access;
    _setAccess(access);
    // More pictures may be visible now: scan again. The first state comes as the first scan
    // starts, which then shows them anyway; but a scan begun while access was denied is stale.
    if (before != access && access != Access::Denied && (m_scanned || before == Access::Denied)) {
        m_keepSelectedOnScan = true;
        _startScan();
    }
}

void AlbumModel::_setAccess(Access access)
{
    if (access == m_access)
        return;
    m_access = access;
    Q_EMIT accessChanged();
}

void AlbumModel::showImageSelection()
{
    if (!m_guard.isOpen())
        return;
    AlbumRepository::getInstance().showImageSelection(m_containerId).listen(
        m_guard.wrap([this](bool) { rescan(); }),
        m_guard.wrap([this](const std::exception_ptr &error) { _showFailure(error); }));
}

void AlbumModel::openAppSettings()
{
    if (!m_guard.isOpen())
        return;
    AlbumRepository::getInstance().openAppSettings(m_containerId).listen(
        {}, m_guard.wrap([this](const std::exception_ptr &error) { _showFailure(error); }));
}

void AlbumModel::rescan()
{
    if (!m_guard.isOpen())
        return;
    m_keepSelectedOnScan = true;
    _startScan();
}

int AlbumModel::choiceNumber(qsizetype index) const
{
    const auto &list = m_albumLive.value();
    if (m_selection.isEmpty() || !list || !list->hasIndex(index))
        return 0;
    const std::optional<QString> key = selectionKey(list->at(index));
    return key ? int(m_selection.keys().indexOf(*key) + 1) : 0;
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
    m_dirList.clear();
    m_dirIndex.clear();
    for (const ScanImageMap::Entry &dir : std::as_const(*m_imageMap)) {
        if (dir.items.isEmpty())
            continue;
        _addDir(dir.key, dir.items);
        if (dir.key == kAllImagesKey)
            m_titleData.notifyView(allImagesName());
    }
    if (m_nowDir != kAllImagesKey && m_dirIndex.contains(m_nowDir)) // restored into a directory
        m_titleData.notifyView(nowDirName());
    else if (m_scanned)
        m_nowDir = kAllImagesKey; // the scan has no such directory (a later page may still bring it)
    if (m_showPop) // opened while the scan was still running: it fills in now
        m_dirLive.notifyView(m_dirList);
    // Also published here (not only after an update event), so the grid leaves its loading
    // state on every platform.
    _pushNowDir();
}

void AlbumModel::_addDir(const QString &key, const ScanImageMap::Items &items)
{
    const QString name = key == kAllImagesKey ? allImagesName() : key;
    m_dirIndex.insert(key, m_dirList.size());
    m_dirList.append(DirBean{name, _cover(items), items.size(), key});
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
    for (const PathUpdate &update : applyPathEvent(*m_imageMap, event)) {
        if (update.dir == m_nowDir)
            ++m_pathRevision;
        if (update.index == 0) { // the directory's cover is its first picture
            if (auto entry = m_dirIndex.constFind(update.dir); entry != m_dirIndex.constEnd()) {
                m_dirList[*entry].pic = _cover(*m_imageMap->find(update.dir));
                coverChanged = true;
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
    _takePhoto(AlbumRepository::getInstance().nativeCamera(m_containerId), context, true);
}

void AlbumModel::AiCamera(QQuickItem *context)
{
    if (!m_guard.isOpen() || _refusesMore(context))
        return;
    _takePhoto(AlbumRepository::getInstance().aiCamera(m_containerId), context, false);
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
    // Saved state comes back from the host: it never selects more than this page allows.
    m_selection = AlbumSelection(m_maxCount ? selection.mid(0, qsizetype(std::max<qint64>(*m_maxCount, 0))) : selection);
    m_nowDir = dirKey.isEmpty() ? QString(kAllImagesKey) : dirKey;
    ++m_selectionRevision;
}

void AlbumModel::dispose()
{
    if (!m_guard.isOpen())
        return;
    m_guard.close();
    m_heldEvents.clear();
    m_pageTimer.stop();
    if (m_eventSubscription)
        m_eventSubscription->cancel();
    if (m_accessSubscription)
        m_accessSubscription->cancel();
    m_albumLive.dispost();
    m_dirLive.dispost();
    m_titleData.dispost();
}

} // namespace plivet
