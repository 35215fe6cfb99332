#pragma once

#include "album/page/AlbumPictureList.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace plivet {

class AlbumModel;

// The cells of the picture grid, drawn from what albumLive publishes (it is albumLive's one
// listener): the two camera tiles (unless the host asked for no camera), then one cell per
// picture. The list is shown through the model's own view of it, never copied.
//
// A push of the very list already shown (a tap, an update event) changes rows in place: the
// kind and source of pictures, the selection mark, and the veil when the full state flips;
// these go out as dataChanged with just those roles, which the view applies to the delegates
// that exist, so nothing is rebuilt and no picture is loaded again. The same list grown longer
// (a later page of the scan) adds rows at the end, so the view keeps its place. Only a
// different list (or none) resets the model.
class AlbumGridModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the album page")
    Q_PROPERTY(bool hasList READ hasList NOTIFY listChanged)
    Q_PROPERTY(int pictureCount READ pictureCount NOTIFY listChanged)
    // Whether the marks show the order of choice (1, 2, 3 ...) rather than a tick.
    Q_PROPERTY(bool numberedChoice READ numberedChoice CONSTANT)

public:
    // ChoiceRole: the picture's place in the order of choice, from 1; 0 when not chosen.
    enum Role { KindRole = Qt::UserRole + 1, SourceRole, SelectedRole, VeiledRole, ChoiceRole };
    Q_ENUM(Role)
    enum class Kind { NativeCamera, AiCamera, Picture, NoPath };
    Q_ENUM(Kind)

    explicit AlbumGridModel(AlbumModel *album, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool hasList() const { return m_list.has_value(); }
    [[nodiscard]] int pictureCount() const { return m_count; }
    [[nodiscard]] bool numberedChoice() const;
    [[nodiscard]] bool showsCameras() const { return m_cameras; }

    // The picture a cell shows: its index in the list, or -1 for the camera tiles.
    [[nodiscard]] Q_INVOKABLE int pictureIndex(int row) const;
    [[nodiscard]] Kind kindAt(int row) const;
    // The cell that shows the picture at `picture` of the list.
    [[nodiscard]] int rowOfPicture(int picture) const { return picture + cameraCells(); }

Q_SIGNALS:
    void listChanged();
    // The list grows from `from` pictures to `to` (rows are inserted between the two signals).
    void picturesAboutToGrow(int from, int to);
    void picturesGrown();

private:
    void apply(std::optional<AlbumPictureList> list);
    void grow(int count);
    void changeAll(const QList<int> &roles);
    // The file a picture cell shows; none for a camera tile or a picture without a path yet.
    [[nodiscard]] std::optional<QString> shownPath(int row) const;
    [[nodiscard]] int cameraCells() const { return cameraCellsFor(m_count); }
    [[nodiscard]] int cameraCellsFor(int pictures) const { return m_cameras && pictures > 0 ? 2 : 0; }

    QPointer<AlbumModel> m_album;
    bool m_cameras;
    std::optional<AlbumPictureList> m_list;
    int m_count = 0; // the pictures the view knows of; the list may have grown since
    quint64 m_selectionRevision = 0;
    quint64 m_pathRevision = 0;
    bool m_full = false;
};

} // namespace plivet
