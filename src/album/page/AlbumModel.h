#pragma once

#include "album/page/AlbumPictureList.h"
#include "album/page/AlbumSelection.h"
#include "album/bean/DirBean.h"

#include "channel/ChannelValue.h"
#include "common/async/AsyncGuard.h"
#include "common/async/Stream.h"
#include "common/live/BaseModel.h"
#include "common/live/LiveData.h"
#include "plugin/ScanImageItem.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QStringList>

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
class AlbumModel : public BaseModel
{
    Q_OBJECT
public:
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
    // A page recreated from saved state: the selection and the directory the user had. The
    // scan still runs (the pictures are not part of the saved state); a directory it no
    // longer finds falls back to all pictures.
    void restoreView(const QStringList &selection, const QString &dirKey);

    [[nodiscard]] std::optional<QString> selectionKey(const ScanImageItem &picture) const;
    // Count the changes of the selection and of the paths in the current directory's list, so
    // that a listener of albumLive can tell what a push of the same list changed.
    [[nodiscard]] quint64 selectionRevision() const { return m_selectionRevision; }
    [[nodiscard]] quint64 pathRevision() const { return m_pathRevision; }

private:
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
    bool m_scanned = false;
    bool m_readingScan = false;
    std::deque<ChannelValue> m_heldEvents; // events that arrived while the scan reply was read
    AsyncGuard m_guard; // closed by dispose()
};

} // namespace plivet
