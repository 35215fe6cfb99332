#pragma once

#include "album/page/AlbumDirModel.h"
#include "album/page/AlbumGridModel.h"
#include "album/page/AlbumPreview.h"

#include "common/live/LiveBinding.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace plivet {

class AlbumModel;

// The album page's live state: starts and disposes the model, gives the QML its three areas
// (the title from titleData, the grid from albumLive, the pop-up from dirLive) and hands every
// tap to the model with the page as context.
class AlbumState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the album page")
    Q_PROPERTY(plivet::LiveBinding *title READ title CONSTANT)
    Q_PROPERTY(plivet::AlbumGridModel *grid READ grid CONSTANT)
    Q_PROPERTY(plivet::AlbumDirModel *dirs READ dirs CONSTANT)
    Q_PROPERTY(plivet::AlbumPreview *preview READ preview CONSTANT)
    // The pop-up state as the title read it when it last redrew (on each title push).
    Q_PROPERTY(bool titlePopShown READ titlePopShown NOTIFY titlePopShownChanged)
    // The app sees only the pictures the user chose for it / none at all.
    Q_PROPERTY(bool limitedAccess READ limitedAccess NOTIFY accessChanged)
    Q_PROPERTY(bool accessDenied READ accessDenied NOTIFY accessChanged)
    // The scan ended before the last of its pages came: the grid shows the pictures so far.
    Q_PROPERTY(bool scanIncomplete READ scanIncomplete NOTIFY scanProgressChanged)

public:
    AlbumState(AlbumModel *model, QObject *parent = nullptr);

    [[nodiscard]] LiveBinding *title() const { return m_title; }
    [[nodiscard]] AlbumGridModel *grid() const { return m_grid; }
    [[nodiscard]] AlbumDirModel *dirs() const { return m_dirs; }
    [[nodiscard]] AlbumPreview *preview() const { return m_preview; }

    void initState(QQuickItem *context);
    void dispose();

    [[nodiscard]] bool titlePopShown() const { return m_titlePopShown; }
    [[nodiscard]] bool limitedAccess() const;
    [[nodiscard]] bool accessDenied() const;
    [[nodiscard]] bool scanIncomplete() const;
    // The limited-access bar's control, the denied state's control and the incomplete bar's.
    Q_INVOKABLE void showImageSelection();
    Q_INVOKABLE void openAppSettings();
    Q_INVOKABLE void retryScan();
    Q_INVOKABLE void cancel();
    // The system back: what the "取消" control does.
    Q_INVOKABLE void back() { cancel(); }
    Q_INVOKABLE void changPopState();
    Q_INVOKABLE void next();
    Q_INVOKABLE void tapCell(int row);
    Q_INVOKABLE void selectDir(int row);
    // The full-screen preview of the picture in grid cell `row` (a press-and-hold, or a screen
    // reader's "预览"); camera tiles have none.
    Q_INVOKABLE void previewCell(int row);
    // The preview's select control: exactly a tap on the shown picture's grid cell.
    Q_INVOKABLE void tapPreviewed();
    // True when a preview was open and is now closed.
    Q_INVOKABLE bool closePreview();

Q_SIGNALS:
    void titlePopShownChanged();
    void accessChanged();
    void scanProgressChanged();

private:
    QPointer<AlbumModel> m_model;
    QPointer<QQuickItem> m_context;
    LiveBinding *m_title;
    AlbumGridModel *m_grid;
    AlbumDirModel *m_dirs;
    AlbumPreview *m_preview;
    bool m_titlePopShown = false;
};

} // namespace plivet
