#pragma once

#include "album/page/AlbumPictureList.h"
#include "album/page/AlbumSelection.h"
#include "album/bean/DirBean.h"

#include "channel/ChannelValue.h"
#include "common/async/AsyncGuard.h"
#include "common/async/Stream.h"
#include "common/live/BaseModel.h"
#include "common/live/LiveData.h"
#include "plugin/ScanImageEvents.h"
#include "plugin/ScanImageItem.h"
#include "plugin/ScanPageReading.h"

#include <QHash>
#include <QSet>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <exception>
#include <memory>
#include <optional>

namespace plivet {

// The name the user sees for the directory of all pictures, in the screens' language.
[[nodiscard]] QString allImagesName();

// The picker's view model: the scanned pictures by directory, the current directory, the
// directory pop-up, the selection with its limit, the two camera flows and the closing of
// the page. The screen draws what albumLive, dirLive and titleData publish and hands every
// tap to it.
//
// A picture's selection key is its realPath on Android and its path elsewhere. Results that
// arrive after dispose (scan, cameras, events) are dropped; so are those that arrive after the
// model is gone. The scan reply is read off the UI thread; update events that arrive meanwhile
// are applied after its result, in their order.
//
// A native half may answer the scan in pages: the first page is shown at once and every later
// page grows the lists in place (albumLive pushes the same list again, longer), so the grid keeps
// its scroll position and the selection its keys. A later page that does not come within the
// page time-out ends the scan with the pictures so far ("incomplete"). The native half may also
// say that the app sees only the user's choice of pictures ("limited") or none ("denied").
class AlbumModel : public BaseModel
{
    Q_OBJECT
public:
    using Access = MediaAccess;
    enum class ScanProgress { Scanning, Growing, Complete, Incomplete };
    // The first page fills about a screen; later pages are larger, as few as possible.
    static constexpr int kFirstPageSize = 48;
    static constexpr int kLaterPageSize = 5000;
    static constexpr int kDefaultPageTimeoutMs = 10000;
    // The next page is asked for once the first is drawn, or after this long without a frame.
    static constexpr int kFrameWaitMs = 100;

    AlbumModel(std::optional<bool> needCamera, std::optional<qint64> maxCount,
               std::optional<QStringList> selectedPath, QObject *parent = nullptr);
    ~AlbumModel() override;

    [[nodiscard]] LiveData<AlbumPictureList> &albumLive() { return m_albumLive; }
    [[nodiscard]] LiveData<QList<DirBean>> &dirLive() { return m_dirLive; }
    [[nodiscard]] LiveData<QString> &titleData() { return m_titleData; }
    [[nodiscard]] const LiveData<AlbumPictureList> &albumLive() const { return m_albumLive; }
    [[nodiscard]] const LiveData<QList<DirBean>> &dirLive() const { return m_dirLive; }
    [[nodiscard]] const LiveData<QString> &titleData() const { return m_titleData; }

    [[nodiscard]] const ScanImageMap &imageMap() const { return *m_imageMap; }
    [[nodiscard]] const QStringList &selectedList() const { return m_selection.keys(); }
    [[nodiscard]] const QString &nowDir() const { return m_nowDir; }
    [[nodiscard]] const std::optional<Subscription> &eventSubscription() const { return m_eventSubscription; }
    [[nodiscard]] std::optional<bool> needCamera() const { return m_needCamera; }
    [[nodiscard]] std::optional<qint64> maxCount() const { return m_maxCount; }
    // The paths chosen before, as given; the selection starts from them.
    [[nodiscard]] const std::optional<QStringList> &selectedPath() const { return m_selectedPath; }
    [[nodiscard]] bool showPop() const { return m_showPop; }
    [[nodiscard]] bool isAndroid() const { return m_isAndroid; }
    [[nodiscard]] const QList<DirBean> &dirList() const { return m_dirList; }

    // Starts the page: the event subscription (Android only), then the scan.
    void initScanImages(QQuickItem *context);

    [[nodiscard]] QString nowDirName() const;
    void selectDir(qsizetype index);
    void changPopState();
    // `index` is a position in the list that albumLive holds now.
    [[nodiscard]] bool isSelect(qsizetype index) const;
    [[nodiscard]] bool isFullSelect() const;
    void clickItem(QQuickItem *context, qsizetype index);
    void nativeCamera(QQuickItem *context);
    void AiCamera(QQuickItem *context);
    void onNext(QQuickItem *context);
    void dispose();

    [[nodiscard]] Access access() const { return m_access; }
    [[nodiscard]] ScanProgress scanProgress() const { return m_scanProgress; }
    void setPageTimeout(int ms) { m_pageTimer.setInterval(ms); }
    // Limited access: asks the host to show the system's choice of pictures again, and scans
    // again once it answers, keeping selected what is still there.
    void showImageSelection();
    // Denied access: asks the host to open the app's settings.
    void openAppSettings();
    // Scans again (an incomplete scan), keeping selected what is still there.
    void rescan();

    // Whether the marks show the order of choice (a host parameter), and the choice number of
    // the picture at `index` of albumLive's list: 1 for the oldest choice, 0 when not chosen.
    void setNumberedChoice(bool numbered) { m_numberedChoice = numbered; }
    [[nodiscard]] bool numberedChoice() const { return m_numberedChoice; }
    [[nodiscard]] int choiceNumber(qsizetype index) const;

    // A page recreated from saved state: the selection and the directory the user had. The
    // scan still runs (the pictures are not part of the saved state); a directory it no
    // longer finds falls back to all pictures. Only the first maxCount picks are kept.
    void restoreView(const QStringList &selection, const QString &dirKey);

    [[nodiscard]] std::optional<QString> selectionKey(const ScanImageItem &picture) const;
    // Count the changes of the selection and of the paths in the current directory's list, so
    // that a listener of albumLive can tell what a push of the same list changed.
    [[nodiscard]] quint64 selectionRevision() const { return m_selectionRevision; }
    [[nodiscard]] quint64 pathRevision() const { return m_pathRevision; }

Q_SIGNALS:
    void accessChanged();
    void scanProgressChanged();

private:
    void _startScan();
    void _onFirstAnswer(ScanAnswer answer);
    void _requestPageAfterFrame(const QString &scan);
    void _requestPage(const QString &scan);
    void _onPage(ScanImageMap page);
    void _finishScan(ScanProgress progress);
    void _onScanFailure(const std::exception_ptr &error);
    // A toast with the failure's text, printed too.
    void _showFailure(const std::exception_ptr &error) const;
    void _setProgress(ScanProgress progress);
    void _onAccess(const ChannelValue &event);
    void _setAccess(Access access);
    void _keepSelectedWhatIsThere();
    void _addDir(const QString &key, const ScanImageMap::Items &items);
    void _onScan(ScanImageMap result);
    // The directory of all pictures takes its name in the new language.
    void _onLanguageChanged();
    void _applyHeldEvents();
    void _onEvent(const ChannelValue &event);
    void _onError(const std::exception_ptr &error);
    void _takePhoto(const Stream<std::optional<QString>> &photo, QQuickItem *context, bool showFailure);
    void _pushNowDir();
    [[nodiscard]] bool _refusesMore(QQuickItem *context) const;
    void _showLimit(QQuickItem *context) const;
    static std::optional<QString> _cover(const ScanImageMap::Items &items);

    LiveData<AlbumPictureList> m_albumLive;
    LiveData<QList<DirBean>> m_dirLive;
    LiveData<QString> m_titleData;
    std::shared_ptr<ScanImageMap> m_imageMap = std::make_shared<ScanImageMap>();
    AlbumSelection m_selection;
    QString m_nowDir;
    std::optional<Subscription> m_eventSubscription;
    std::optional<bool> m_needCamera;
    std::optional<qint64> m_maxCount;
    std::optional<QStringList> m_selectedPath;
    bool m_showPop = false;
    bool m_isAndroid;
    QList<DirBean> m_dirList;
    QHash<QString, qsizetype> m_dirIndex; // directory key -> its entry in m_dirList
    quint64 m_selectionRevision = 0;
    quint64 m_pathRevision = 0;
    bool m_scanned = false; // the scan has ended: a directory it does not have is empty
    bool m_readingScan = false;
    QString m_containerId;
    QPointer<QQuickItem> m_context;
    std::optional<Subscription> m_accessSubscription;
    Access m_access = Access::Full;
    ScanProgress m_scanProgress = ScanProgress::Scanning;
    quint64 m_scanGeneration = 0; // answers of an earlier scan or a timed-out page are dropped
    bool m_keepSelectedOnScan = false;
    ScanKeyLookup m_lookup;     // the chosen pictures the running scan looks for
    QSet<QString> m_foundKeys;  // those of them its answers so far have
    bool m_rescanAnswered = false;
    bool m_numberedChoice = false;
    QTimer m_pageTimer;
    std::deque<ChannelValue> m_heldEvents; // events that arrived while the scan reply was read
    AsyncGuard m_guard; // closed by dispose()
};

} // namespace plivet
